// Values the whole game shares: list separators of saved texts, limits, victory keys, city names.
#pragma once

#include <array>
#include <string_view>

#include "infra/Color.h"

// The members are all static constexpr, so no object is needed, and they are implicitly inline, so
// many source files can include the header. The views point at string literals, which live as long
// as the program; copying a view copies only a pointer and a length. Declaration order matters
// where one constant uses another: the city names have to stand before AllCities.
struct Constants {
  // Separators of every text list the game writes; their texts are a file-format matter.
  static constexpr std::string_view Separator = " -- ";         // after every list entry
  // The blanks belong to the separator: "a ; b" splits into "a" and "b", while "a;b" contains no
  // separator at all. Changing a character here also changes what is recognised in texts written
  // earlier.
  static constexpr std::string_view Separator2 = " ; ";         // between key and value
  // A single character without blanks, so splitting "a, b" on it leaves the second part as " b".
  // No city name below contains a comma, so a city name can be one part of such a key without
  // being cut.
  static constexpr std::string_view Separator3 = ",";           // between the parts of a composite key
  // An option with this mark behind it is a different text from the bare option: "x?" does not
  // equal "x", so the mark has to come off before the two are compared.
  static constexpr std::string_view OptionToBeConfirmed = "?";  // behind an option still to be confirmed
  // Two characters, of which LineReturn is the second. A text broken with this one therefore also
  // matches LineReturn, and splitting "a\r\nb" there leaves "a\r"; where both breaks can occur,
  // look for the longer one first.
  static constexpr std::string_view CarriageReturn = "\r\n";
  // ConvertUtil::RemoveEscapedStringsXML produces the same break from a literal of its own, so a
  // change here does not reach it.
  static constexpr std::string_view LineReturn = "\n";

  // No limit, or unreachable: the start value of minimum searches.
  static constexpr int INFINITE = 99999;
  // The largest number of two digits. Numbers up to it, padded to two digits, sort as text in
  // numeric order; with 100 that ends, as "100" sorts before "99".
  static constexpr int File_MaxNumberOfSavedGames = 99;
  // This character also occurs inside Separator and inside the city name "Brest-Litovsk", so
  // splitting on it cuts through both of them.
  static constexpr std::string_view SeparatorFile = "-";
  static constexpr float MapPieceStack_Gap = 1.0f;
  // Not an entry of AllCities, so a walk over that array does not meet this name; code that needs
  // it has to use this constant.
  static constexpr std::string_view Hex_Walcherin = "Walcherin";

  // Victory levels; each is also the localisation key of its text.
  static constexpr std::string_view Victory_Draw = "Victory_Draw";
  // The text repeats the constant's name, but nothing ties the two together: renaming the constant
  // leaves the lookup as it was, while editing the text asks for a different localisation key.
  static constexpr std::string_view Victory_Marginal = "Victory_Marginal";
  // The texts carry no rank. Compared with <, "Victory_Overwhelming" comes before
  // "Victory_Substantial", because O precedes S, although they are declared the other way round;
  // use them for equality and keep any ranking elsewhere.
  static constexpr std::string_view Victory_Substantial = "Victory_Substantial";
  static constexpr std::string_view Victory_Overwhelming = "Victory_Overwhelming";
  // Compare the whole text: its first ten characters, "Victory_Su", are also those of
  // Victory_Substantial.
  static constexpr std::string_view Victory_Surrender = "Victory_Surrender";
  static constexpr std::string_view Victory_Automatic = "Victory_Automatic";

  // Colours of the hex mesh and of a cell's border.
  static constexpr Color hexMainColor{0.0f, 0.0f, 0.0f, 0.0f};
  // Opaque red, which ColorToHexRGBA writes as FF0000FF. The last argument equals the
  // constructor's default and could be left out here, unlike in the colours before and after it.
  static constexpr Color hexProhibitedColor{1.0f, 0.0f, 0.0f, 1.0f};
  // White at one fifth opacity: 0.2 * 255 is 51, so ColorToHexRGBA gives FFFFFF33. Without the
  // fourth argument the border would be opaque, because the constructor's alpha defaults to 1.
  static constexpr Color hexBorderColor{1.0f, 1.0f, 1.0f, 0.2f};

  // The names under which the hex grid knows the cities, for scenario code.
  static constexpr std::string_view City_Brest = "Brest";
  // Views compare character by character, so case, blanks and punctuation all count: "boulogne"
  // does not equal this name. Using the constants instead of literals lets the compiler catch a
  // misspelt city.
  static constexpr std::string_view City_Boulogne = "Boulogne";
  static constexpr std::string_view City_Bordeaux = "Bordeaux";
  static constexpr std::string_view City_Amiens = "Amiens";
  static constexpr std::string_view City_Calais = "Calais";
  static constexpr std::string_view City_Lille = "Lille";
  static constexpr std::string_view City_Lorient = "Lorient";
  static constexpr std::string_view City_Nantes = "Nantes";
  static constexpr std::string_view City_Tours = "Tours";
  static constexpr std::string_view City_Nevers = "Nevers";
  static constexpr std::string_view City_Dijon = "Dijon";
  static constexpr std::string_view City_Rochefort = "Rochefort";
  // The blank is part of the name although the identifier drops it, as in San Sebastian, Ciudad
  // Rodrigo, Beni Suef and El Arish. A name can therefore not be derived from its identifier.
  static constexpr std::string_view City_LeHavre = "Le Havre";
  static constexpr std::string_view City_Cherbourg = "Cherbourg";
  static constexpr std::string_view City_Lyon = "Lyon";
  static constexpr std::string_view City_Grenoble = "Grenoble";
  // Spelled with a final s; "Marseille" is a different key.
  static constexpr std::string_view City_Marseilles = "Marseilles";
  static constexpr std::string_view City_Strasbourg = "Strasbourg";
  static constexpr std::string_view City_Coblenz = "Coblenz";
  static constexpr std::string_view City_Cologne = "Cologne";
  static constexpr std::string_view City_Metz = "Metz";
  static constexpr std::string_view City_Paris = "Paris";
  static constexpr std::string_view City_Rheims = "Rheims";
  static constexpr std::string_view City_Verdun = "Verdun";
  static constexpr std::string_view City_Toulon = "Toulon";
  static constexpr std::string_view City_Toulouse = "Toulouse";
  static constexpr std::string_view City_Bayonne = "Bayonne";
  static constexpr std::string_view City_Budapest = "Budapest";
  static constexpr std::string_view City_Vienna = "Vienna";
  static constexpr std::string_view City_Leoben = "Leoben";
  static constexpr std::string_view City_Cracow = "Cracow";
  // The German name of Lviv. The spellings in this table are lookup keys, so replacing one with a
  // modern form breaks equality with whatever still uses the old text.
  static constexpr std::string_view City_Lemberg = "Lemberg";
  static constexpr std::string_view City_Olmutz = "Olmutz";
  static constexpr std::string_view City_Trieste = "Trieste";
  static constexpr std::string_view City_Milan = "Milan";
  static constexpr std::string_view City_Mantua = "Mantua";
  static constexpr std::string_view City_Venice = "Venice";
  static constexpr std::string_view City_Genoa = "Genoa";
  static constexpr std::string_view City_Turin = "Turin";
  static constexpr std::string_view City_Florence = "Florence";
  // The English name of Livorno, which is not accepted as a second spelling: one constant holds
  // one text.
  static constexpr std::string_view City_Leghorn = "Leghorn";
  static constexpr std::string_view City_Naples = "Naples";
  static constexpr std::string_view City_Innsbruck = "Innsbruck";
  static constexpr std::string_view City_Ansbach = "Ansbach";
  static constexpr std::string_view City_Munich = "Munich";
  static constexpr std::string_view City_Ulm = "Ulm";
  static constexpr std::string_view City_Mainz = "Mainz";
  static constexpr std::string_view City_Frankfurt = "Frankfurt";
  // The English name of Regensburg; someone searching the table for the German form will not find
  // it.
  static constexpr std::string_view City_Ratisbon = "Ratisbon";
  static constexpr std::string_view City_Prague = "Prague";
  static constexpr std::string_view City_Amsterdam = "Amsterdam";
  static constexpr std::string_view City_Antwerp = "Antwerp";
  static constexpr std::string_view City_Brussels = "Brussels";
  // Written without its accent, as is Neuchatel below, so text from a player or a map source that
  // has the accent does not compare equal.
  static constexpr std::string_view City_Liege = "Liege";
  static constexpr std::string_view City_Namur = "Namur";
  static constexpr std::string_view City_Lubeck = "Lubeck";
  static constexpr std::string_view City_Hamburg = "Hamburg";
  static constexpr std::string_view City_Hanover = "Hanover";
  static constexpr std::string_view City_Bremen = "Bremen";
  static constexpr std::string_view City_Brunswick = "Brunswick";
  static constexpr std::string_view City_Munster = "Munster";
  static constexpr std::string_view City_Stralsund = "Stralsund";
  static constexpr std::string_view City_Cassel = "Cassel";
  static constexpr std::string_view City_Dresden = "Dresden";
  static constexpr std::string_view City_Leipzig = "Leipzig";
  static constexpr std::string_view City_Magdeburg = "Magdeburg";
  static constexpr std::string_view City_Weimar = "Weimar";
  static constexpr std::string_view City_Berlin = "Berlin";
  // Breslau, Posen, Thorn and Stettin are the German names of Wroclaw, Poznan, Torun and Szczecin,
  // and it is the German forms that have to be passed to a lookup.
  static constexpr std::string_view City_Breslau = "Breslau";
  static constexpr std::string_view City_Posen = "Posen";
  static constexpr std::string_view City_Thorn = "Thorn";
  static constexpr std::string_view City_Stettin = "Stettin";
  // The one city name with a letter outside ASCII; Olmutz, Lubeck, Munster and Wurzburg go without
  // their umlauts. In UTF-8 the ö takes two bytes, so size() is 11 for ten letters. Saving this
  // source in another encoding can change those bytes, and the name then no longer equals the same
  // name stored elsewhere.
  static constexpr std::string_view City_Konigsberg = "Königsberg";
  static constexpr std::string_view City_Baden = "Baden";
  static constexpr std::string_view City_Wurzburg = "Wurzburg";
  static constexpr std::string_view City_Stuttgart = "Stuttgart";
  static constexpr std::string_view City_Bayreuth = "Bayreuth";
  static constexpr std::string_view City_Basel = "Basel";
  static constexpr std::string_view City_Geneva = "Geneva";
  static constexpr std::string_view City_Neuchatel = "Neuchatel";
  static constexpr std::string_view City_Zurich = "Zurich";
  // Starts with the whole text of City_Brest, so a prefix or substring search for "Brest" finds
  // both cities; only a comparison of the full text tells them apart.
  static constexpr std::string_view City_BrestLitovsk = "Brest-Litovsk";
  static constexpr std::string_view City_Grodno = "Grodno";
  static constexpr std::string_view City_Lublin = "Lublin";
  static constexpr std::string_view City_Danzig = "Danzig";
  static constexpr std::string_view City_Warsaw = "Warsaw";
  static constexpr std::string_view City_Memel = "Memel";
  // Vilna and Kovno are older names of Vilnius and Kaunas, just as Memel is of Klaipeda.
  static constexpr std::string_view City_Vilna = "Vilna";
  static constexpr std::string_view City_Kovno = "Kovno";
  static constexpr std::string_view City_Pinsk = "Pinsk";
  static constexpr std::string_view City_Smolensk = "Smolensk";
  static constexpr std::string_view City_Moscow = "Moscow";
  // Both the full stop and the blank belong to the key: "St Petersburg" does not match, and code
  // that splits text at blanks breaks the name in two.
  static constexpr std::string_view City_StPetersburg = "St. Petersburg";
  static constexpr std::string_view City_Minsk = "Minsk";
  static constexpr std::string_view City_Kiev = "Kiev";
  static constexpr std::string_view City_Kharkov = "Kharkov";
  static constexpr std::string_view City_Vitebsk = "Vitebsk";
  static constexpr std::string_view City_Riga = "Riga";
  static constexpr std::string_view City_Pskov = "Pskov";
  static constexpr std::string_view City_Narva = "Narva";
  static constexpr std::string_view City_Novgorod = "Novgorod";
  static constexpr std::string_view City_Cardiff = "Cardiff";
  static constexpr std::string_view City_Dover = "Dover";
  static constexpr std::string_view City_London = "London";
  static constexpr std::string_view City_Plymouth = "Plymouth";
  static constexpr std::string_view City_Portsmouth = "Portsmouth";
  static constexpr std::string_view City_Yarmouth = "Yarmouth";
  static constexpr std::string_view City_Madrid = "Madrid";
  static constexpr std::string_view City_Burgos = "Burgos";
  static constexpr std::string_view City_Cordoba = "Cordoba";
  static constexpr std::string_view City_Barcelona = "Barcelona";
  static constexpr std::string_view City_SanSebastian = "San Sebastian";
  static constexpr std::string_view City_Toledo = "Toledo";
  static constexpr std::string_view City_Valencia = "Valencia";
  static constexpr std::string_view City_Pamplona = "Pamplona";
  // Corunna and Saragossa are the English forms of A Coruña and Zaragoza, again the only spellings
  // held here.
  static constexpr std::string_view City_Corunna = "Corunna";
  static constexpr std::string_view City_Saragossa = "Saragossa";
  static constexpr std::string_view City_Seville = "Seville";
  static constexpr std::string_view City_Badajoz = "Badajoz";
  static constexpr std::string_view City_Baylen = "Baylen";
  // Ends in x, so a search for "Cadiz" misses it.
  static constexpr std::string_view City_Cadix = "Cadix";
  static constexpr std::string_view City_Cartagena = "Cartagena";
  static constexpr std::string_view City_CiudadRodrigo = "Ciudad Rodrigo";
  static constexpr std::string_view City_Granada = "Granada";
  static constexpr std::string_view City_Talavera = "Talavera";
  static constexpr std::string_view City_Lagos = "Lagos";
  static constexpr std::string_view City_Lisbon = "Lisbon";
  static constexpr std::string_view City_Oporto = "Oporto";
  static constexpr std::string_view City_Vimieiro = "Vimieiro";
  static constexpr std::string_view City_Gibraltar = "Gibraltar";
  static constexpr std::string_view City_Copenhagen = "Copenhagen";
  static constexpr std::string_view City_Stockholm = "Stockholm";
  static constexpr std::string_view City_Alexandria = "Alexandria";
  static constexpr std::string_view City_Acre = "Acre";
  static constexpr std::string_view City_Aswan = "Aswan";
  static constexpr std::string_view City_Asyut = "Asyut";
  static constexpr std::string_view City_BeniSuef = "Beni Suef";
  static constexpr std::string_view City_Cairo = "Cairo";
  static constexpr std::string_view City_Damietta = "Damietta";
  static constexpr std::string_view City_Dendara = "Dendara";
  static constexpr std::string_view City_ElArish = "El Arish";
  static constexpr std::string_view City_Gaza = "Gaza";
  static constexpr std::string_view City_Girga = "Girga";
  static constexpr std::string_view City_Jaffa = "Jaffa";
  static constexpr std::string_view City_Jerusalem = "Jerusalem";
  static constexpr std::string_view City_Kosseir = "Kosseir";
  // An island, but treated like the cities: it is the last entry of AllCities.
  static constexpr std::string_view City_Malta = "Malta";

  // Entries follow the order of declaration: index 0 is "Brest", 21 is "Paris" and 146 is "Malta",
  // and an insertion shifts every later index. The size is written by hand. A 148th entry without
  // raising it does not compile, but raising it without adding an entry does, and leaves an empty
  // name at the end. A city declared above and not listed here causes no error either; walks over
  // the array just do not see it.
  static constexpr std::array<std::string_view, 147> AllCities = {
      City_Brest,      City_Boulogne,  City_Bordeaux,      City_Amiens,       City_Calais,     City_Lille,
      City_Lorient,    City_Nantes,    City_Tours,         City_Nevers,       City_Dijon,      City_Rochefort,
      City_LeHavre,    City_Cherbourg, City_Lyon,          City_Grenoble,     City_Marseilles, City_Strasbourg,
      City_Coblenz,    City_Cologne,   City_Metz,          City_Paris,        City_Rheims,     City_Verdun,
      City_Toulon,     City_Toulouse,  City_Bayonne,       City_Budapest,     City_Vienna,     City_Leoben,
      City_Cracow,     City_Lemberg,   City_Olmutz,        City_Trieste,      City_Milan,      City_Mantua,
      City_Venice,     City_Genoa,     City_Turin,         City_Florence,     City_Leghorn,    City_Naples,
      City_Innsbruck,  City_Ansbach,   City_Munich,        City_Ulm,          City_Mainz,      City_Frankfurt,
      City_Ratisbon,   City_Prague,    City_Amsterdam,     City_Antwerp,      City_Brussels,   City_Liege,
      City_Namur,      City_Lubeck,    City_Hamburg,       City_Hanover,      City_Bremen,     City_Brunswick,
      City_Munster,    City_Stralsund, City_Cassel,        City_Dresden,      City_Leipzig,    City_Magdeburg,
      City_Weimar,     City_Berlin,    City_Breslau,       City_Posen,        City_Thorn,      City_Stettin,
      City_Konigsberg, City_Baden,     City_Wurzburg,      City_Stuttgart,    City_Bayreuth,   City_Basel,
      City_Geneva,     City_Neuchatel, City_Zurich,        City_BrestLitovsk, City_Grodno,     City_Lublin,
      City_Danzig,     City_Warsaw,    City_Memel,         City_Vilna,        City_Kovno,      City_Pinsk,
      City_Smolensk,   City_Moscow,    City_StPetersburg,  City_Minsk,        City_Kiev,       City_Kharkov,
      City_Vitebsk,    City_Riga,      City_Pskov,         City_Narva,        City_Novgorod,   City_Cardiff,
      City_Dover,      City_London,    City_Plymouth,      City_Portsmouth,   City_Yarmouth,   City_Madrid,
      City_Burgos,     City_Cordoba,   City_Barcelona,     City_SanSebastian, City_Toledo,     City_Valencia,
      City_Pamplona,   City_Corunna,   City_Saragossa,     City_Seville,      City_Badajoz,    City_Baylen,
      City_Cadix,      City_Cartagena, City_CiudadRodrigo, City_Granada,      City_Talavera,   City_Lagos,
      City_Lisbon,     City_Oporto,    City_Vimieiro,      City_Gibraltar,    City_Copenhagen, City_Stockholm,
      City_Alexandria, City_Acre,      City_Aswan,         City_Asyut,        City_BeniSuef,   City_Cairo,
      City_Damietta,   City_Dendara,   City_ElArish,       City_Gaza,         City_Girga,      City_Jaffa,
      City_Jerusalem,  City_Kosseir,   City_Malta};
};
