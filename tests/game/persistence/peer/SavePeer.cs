// Test peer: the save records as [Serializable] classes, written and read by the .NET BinaryFormatter.
//   SavePeer.exe write VARIANT FILE   writes a sample save and prints its values
//   SavePeer.exe read FILE            reads a save and prints its values (exit 1 when it cannot)
// Values print one per line as path=value: s:<UTF-8 hex> or null, b:0/1, i:<decimal>, f:<IEEE bits in hex>.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class ApplicationData {
    public SavedGameData savedGameData;
    public bool firstTimeGameCompletePrologueNormal;
    public bool firstTimeGameCompletePrologueOriginal;
    public string languageSelected;
    public bool ClassicDogSelected;
}

[Serializable]
public class SavedGameData {
    public SceneInfoData SceneInfo;
    public MainPlayerData MainPlayer;
    public AllyHealthData AllyHealth;
}

[Serializable]
public class SceneInfoData {
    public string missionActual;
    public string dificultadActual;
    public string escenaActual;
    public float checkpointActual;
}

[Serializable]
public class MainPlayerData {
    public bool vidaPorPuntuacion1Obtenida;
    public bool vidaPorPuntuacion2Obtenida;
    public bool vidaPorPuntuacion3Obtenida;
    public int vidasActualesJugador;
    public int puntosAlmacenados;
    public int currentWeaponPower;
    public float MAXMainPlayerHealth;
    public float MainPlayerHealth;
}

[Serializable]
public class AllyHealthData {
    public float MAXenergiaActualCAT;
    public float MAXenergiaActualRIZO;
    public float MAXenergiaActualHAWK;
    public float energiaActualCAT;
    public float energiaActualRIZO;
    public float energiaActualHAWK;
}

// The same records declared with auto-properties: the formatter writes their compiler-made backing fields.
namespace Props {
[Serializable]
public class ApplicationData {
    public SavedGameData savedGameData { get; set; }
    public bool firstTimeGameCompletePrologueNormal { get; set; }
    public bool firstTimeGameCompletePrologueOriginal { get; set; }
    public string languageSelected { get; set; }
    public bool ClassicDogSelected { get; set; }
}

[Serializable]
public class SavedGameData {
    public SceneInfoData SceneInfo { get; set; }
    public MainPlayerData MainPlayer { get; set; }
    public AllyHealthData AllyHealth { get; set; }
}

[Serializable]
public class SceneInfoData {
    public string missionActual { get; set; }
    public string dificultadActual { get; set; }
    public string escenaActual { get; set; }
    public float checkpointActual { get; set; }
}

[Serializable]
public class MainPlayerData {
    public bool vidaPorPuntuacion1Obtenida { get; set; }
    public bool vidaPorPuntuacion2Obtenida { get; set; }
    public bool vidaPorPuntuacion3Obtenida { get; set; }
    public int vidasActualesJugador { get; set; }
    public int puntosAlmacenados { get; set; }
    public int currentWeaponPower { get; set; }
    public float MAXMainPlayerHealth { get; set; }
    public float MainPlayerHealth { get; set; }
}

[Serializable]
public class AllyHealthData {
    public float MAXenergiaActualCAT { get; set; }
    public float MAXenergiaActualRIZO { get; set; }
    public float MAXenergiaActualHAWK { get; set; }
    public float energiaActualCAT { get; set; }
    public float energiaActualRIZO { get; set; }
    public float energiaActualHAWK { get; set; }
}
}

// Records the types under another library name, as a build with another assembly name would.
sealed class RenamingBinder : SerializationBinder {
    readonly string library;
    readonly string typePrefix;
    public RenamingBinder(string library, string typePrefix = "") {
        this.library = library;
        this.typePrefix = typePrefix;
    }
    public override void BindToName(Type type, out string assemblyName, out string typeName) {
        assemblyName = library;
        typeName = typePrefix + type.FullName;
    }
    public override Type BindToType(string assemblyName, string typeName) { return Type.GetType(typeName); }
}

public static class SavePeer {
    static ApplicationData Make(string mission, string difficulty, string scene, float checkpoint, string language) {
        var d = new ApplicationData {
            savedGameData = new SavedGameData {
                SceneInfo = new SceneInfoData {
                    missionActual = mission, dificultadActual = difficulty, escenaActual = scene,
                    checkpointActual = checkpoint
                },
                MainPlayer = new MainPlayerData(),
                AllyHealth = new AllyHealthData()
            },
            languageSelected = language
        };
        return d;
    }

    static ApplicationData Typical() {
        var d = Make("Prologue", "Normal", "QelPScene2-FP", 123.5f, "ES");
        d.firstTimeGameCompletePrologueNormal = true;
        d.ClassicDogSelected = true;
        var p = d.savedGameData.MainPlayer;
        p.vidaPorPuntuacion1Obtenida = true;
        p.vidaPorPuntuacion3Obtenida = true;
        p.vidasActualesJugador = 2;
        p.puntosAlmacenados = 45210;
        p.currentWeaponPower = 3;
        p.MAXMainPlayerHealth = 6f;
        p.MainPlayerHealth = 4.5f;
        var a = d.savedGameData.AllyHealth;
        a.MAXenergiaActualCAT = 4f;
        a.MAXenergiaActualRIZO = 5f;
        a.MAXenergiaActualHAWK = 4.25f;
        a.energiaActualCAT = 0.1f;
        a.energiaActualRIZO = 3f;
        a.energiaActualHAWK = 0f;
        return d;
    }

    static ApplicationData Variant(string name, BinaryFormatter f) {
        switch (name) {
        case "typical":
            return Typical();
        case "cleared": {
            // The three literals are one interned string: written once, then referenced.
            var d = Make("clear", "clear", "clear", 0f, "ING");
            d.firstTimeGameCompletePrologueOriginal = true;
            return d;
        }
        case "shared": {
            // One string object shared across records, and referenced before and after its first use.
            string s = new string('S', 3) + "-shared";
            var d = Make(s, s, "QelPScene3-FP", 42f, s);
            return d;
        }
        case "nulls": {
            var d = Make(null, null, null, 7.25f, null);
            d.savedGameData.MainPlayer.vidasActualesJugador = 1;
            return d;
        }
        case "unicode":
            return Make("Misi\u00f3n \u00d1and\u00fa", "\u65e5\u672c\u8a9e", "QelPScene1-FP \U0001F680", 1f,
                        "\u00dc");
        case "long":
            return Make(new string('m', 128), new string('\u00e9', 300), new string('x', 20000), 2f,
                        new string('L', 200));
        case "extremes": {
            var d = Typical();
            var p = d.savedGameData.MainPlayer;
            p.vidasActualesJugador = int.MinValue;
            p.puntosAlmacenados = int.MaxValue;
            p.currentWeaponPower = -1;
            p.MAXMainPlayerHealth = float.MaxValue;
            p.MainPlayerHealth = float.Epsilon;
            d.savedGameData.AllyHealth.energiaActualCAT = -0f;
            d.savedGameData.SceneInfo.checkpointActual = -3.75f;
            d.savedGameData.SceneInfo.escenaActual = "";
            return d;
        }
        case "otherlib":
            f.Binder = new RenamingBinder("Savegame.Records, Version=2.5.0.0, Culture=neutral, PublicKeyToken=null");
            return Typical();
        case "namespaced":
            f.Binder = new RenamingBinder("Studio.Game", "Studio.Game.Save.");
            return Typical();
        case "simplename":
            f.AssemblyFormat = FormatterAssemblyStyle.Simple;
            return Typical();
        case "untyped":
            // Class records without member types: every primitive comes as a typed member record.
            f.TypeFormat = FormatterTypeStyle.TypesWhenNeeded;
            return Typical();
        }
        throw new ArgumentException("unknown variant " + name);
    }

    // Copies every value into the auto-property records, member by member in declared order.
    static object ToProps(object from, Type to) {
        object o = Activator.CreateInstance(to);
        foreach (FieldInfo field in from.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance)) {
            PropertyInfo prop = to.GetProperty(field.Name);
            object v = field.GetValue(from);
            if (v != null && field.FieldType.IsClass && field.FieldType != typeof(string)) v = ToProps(v, prop.PropertyType);
            prop.SetValue(o, v, null);
        }
        return o;
    }

    static string Hex(string s) {
        var sb = new StringBuilder();
        foreach (byte b in new UTF8Encoding(false).GetBytes(s)) sb.Append(b.ToString("x2"));
        return sb.ToString();
    }

    static void Print(List<string> lines, string path, object v) {
        string text;
        if (v == null) text = "null";
        else if (v is string) text = "s:" + Hex((string)v);
        else if (v is bool) text = (bool)v ? "b:1" : "b:0";
        else if (v is int) text = "i:" + ((int)v).ToString(System.Globalization.CultureInfo.InvariantCulture);
        else if (v is float) text = "f:" + BitConverter.ToUInt32(BitConverter.GetBytes((float)v), 0).ToString("x8");
        else throw new InvalidOperationException("unexpected value at " + path);
        lines.Add(path + "=" + text);
    }

    // Every leaf in declared order, nested records by their member paths.
    static void Dump(List<string> lines, string prefix, object o) {
        foreach (FieldInfo field in o.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance)) {
            object v = field.GetValue(o);
            string path = prefix + field.Name;
            if (v != null && field.FieldType.IsClass && field.FieldType != typeof(string)) Dump(lines, path + ".", v);
            else Print(lines, path, v);
        }
    }

    public static int Main(string[] args) {
        try {
            var lines = new List<string>();
            if (args.Length == 3 && args[0] == "write") {
                var f = new BinaryFormatter();
                bool properties = args[1] == "properties";
                ApplicationData d = properties ? Typical() : Variant(args[1], f);
                object written = properties ? ToProps(d, typeof(Props.ApplicationData)) : d;
                using (var fs = File.Create(args[2])) f.Serialize(fs, written);
                Dump(lines, "", d);
            } else if (args.Length == 2 && args[0] == "read") {
                object o;
                using (var fs = File.OpenRead(args[1])) o = new BinaryFormatter().Deserialize(fs);
                var d = o as ApplicationData;
                if (d == null) throw new InvalidDataException("root is " + o.GetType().FullName);
                Dump(lines, "", d);
            } else {
                Console.Error.WriteLine("usage: SavePeer.exe write VARIANT FILE | read FILE");
                return 2;
            }
            foreach (string line in lines) Console.Out.Write(line + "\n");
            return 0;
        } catch (Exception e) {
            Console.Error.WriteLine("peer error: " + e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }
}
