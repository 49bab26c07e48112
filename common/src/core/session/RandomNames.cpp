/*
 * Hands out names drawn at random from three fixed pools. Within a pool, each entry is given once
 * before any entry is given again. Each NamePool moves a name from its list of names still to give
 * into its list of names already given on every draw. When the first list runs dry, the second
 * becomes it again. drawRandomName picks a pool with odds weighted by the pools' size() and then
 * draws from that pool. All randomness comes from the C library's rand(), which has one global
 * state shared with any other caller in the process.
 */
#include "RandomNames.h"

#include <QTime>

#include <cstdlib>
#include <utility>

// Every entry starts in remaining and is moved in rather than copied; drawn fills only through
// draw().
NamePool::NamePool(QStringList names) : remaining(std::move(names)) {
  // Reseeds rand() from the milliseconds since midnight, 0 to 86399999, cast to unsigned. The
  // three pools below are defined in this file in that order, so their constructors run in order
  // during static initialisation and each one reseeds. The seed set by the personNames constructor
  // is the one later rolls follow, unless something else reseeds in between.
  std::srand(static_cast<unsigned>(QTime::currentTime().msecsSinceStartOfDay()));
}

// Removes one entry at random from remaining and records it in drawn, so a pool of n entries gives
// each entry once over n calls. For example, with entries A, B and C, three calls might give B, A
// and C, leaving remaining empty and drawn holding B, A, C. The fourth call moves those three back
// and picks among them again.
QString NamePool::draw() {
  // True only on the first call after a round ends. Before the first round, remaining still holds
  // every entry from construction.
  if (remaining.isEmpty()) {
    // Refills remaining by moving drawn's buffer instead of copying each string. The order of past
    // draws becomes the new order, which has no effect because the index below is random.
    remaining = std::move(drawn);
    // Leaves drawn empty whatever state the move left it in, so the new round records only its own
    // draws and the next refill holds each entry once.
    drawn.clear();
  }
  // rand() gives 0 to RAND_MAX, and the remainder narrows that to 0 to size minus 1. For example,
  // with 5 entries left and rand() returning 17, the index is 2, the third entry.
  const qsizetype index = std::rand() % remaining.size();
  // takeAt removes the entry, so later draws in this round cannot pick it again. The entries after
  // it shift down one place, keeping the indexes dense for the next remainder.
  QString name = remaining.takeAt(index);
  // Recording the name here is what brings it back once remaining empties. An entry listed twice,
  // such as the doubled names noted above, is held as two separate strings and so can come out
  // twice in one round.
  drawn.append(name);
  // The caller gets its own copy, while drawn keeps the stored one for the refill.
  return name;
}

// Rivers from around the world ("Colorado" stands twice).
NamePool riverNames({
    QStringLiteral("Amazon"),       QStringLiteral("Nile"),        QStringLiteral("Mississippi"),
    QStringLiteral("Húanghé"),      QStringLiteral("Paraná"),      QStringLiteral("Congo"),
    QStringLiteral("Amur"),         QStringLiteral("Lena"),        QStringLiteral("Mekong"),
    QStringLiteral("Mackenzie"),    QStringLiteral("Niger"),       QStringLiteral("Brahmaputra"),
    QStringLiteral("Murray"),       QStringLiteral("Tocantins"),   QStringLiteral("Volga"),
    QStringLiteral("Indus"),        QStringLiteral("Euphrates"),   QStringLiteral("Madeira"),
    QStringLiteral("Purús"),        QStringLiteral("Yukon"),       QStringLiteral("São Francisco"),
    QStringLiteral("Naryn"),        QStringLiteral("Salween"),     QStringLiteral("Saint Lawrence"),
    QStringLiteral("Rio Grande"),   QStringLiteral("Danube"),      QStringLiteral("Zambezi"),
    QStringLiteral("Vilyuy"),       QStringLiteral("Araguaia"),    QStringLiteral("Ganges"),
    QStringLiteral("Amu Darya"),    QStringLiteral("Japurá"),      QStringLiteral("Saskatchewan"),
    QStringLiteral("Paraguay"),     QStringLiteral("Kolyma"),      QStringLiteral("Pilcomayo"),
    QStringLiteral("Katun"),        QStringLiteral("Ishim"),       QStringLiteral("Juruá"),
    QStringLiteral("Ural"),         QStringLiteral("Arkansas"),    QStringLiteral("Colorado"),
    QStringLiteral("Olenyok"),      QStringLiteral("Dnieper"),     QStringLiteral("Aldan"),
    QStringLiteral("Ubangi"),       QStringLiteral("Columbia"),    QStringLiteral("Pearl"),
    QStringLiteral("Ayeyarwady"),   QStringLiteral("Kasai"),       QStringLiteral("Ohio"),
    QStringLiteral("Orinoco"),      QStringLiteral("Tarim"),       QStringLiteral("Xingu"),
    QStringLiteral("Orange"),       QStringLiteral("Salado"),      QStringLiteral("Vitim"),
    QStringLiteral("Tigris"),       QStringLiteral("Songhua"),     QStringLiteral("Tapajós"),
    QStringLiteral("Tunguska"),     QStringLiteral("Pechora"),     QStringLiteral("Kama"),
    QStringLiteral("Limpopo"),      QStringLiteral("Chulym"),      QStringLiteral("Guaporé"),
    QStringLiteral("Indigirka"),    QStringLiteral("Senegal"),     QStringLiteral("Uruguay"),
    QStringLiteral("Khatanga"),     QStringLiteral("Okavango"),    QStringLiteral("Volta"),
    QStringLiteral("Beni"),         QStringLiteral("Platte"),      QStringLiteral("Tobol"),
    QStringLiteral("Magdalena"),    QStringLiteral("Guaviare"),    QStringLiteral("Pecos"),
    QStringLiteral("Murrumbidgee"), QStringLiteral("Yenisei"),     QStringLiteral("Godavari"),
    QStringLiteral("Colorado"),     QStringLiteral("Belaya"),      QStringLiteral("Cooper"),
    QStringLiteral("Marañón"),      QStringLiteral("Dniester"),    QStringLiteral("Benue"),
    QStringLiteral("Warburton"),    QStringLiteral("Sutlej"),      QStringLiteral("Yamuna"),
    QStringLiteral("Vyatka"),       QStringLiteral("Fraser"),      QStringLiteral("Grande"),
    QStringLiteral("Brazos"),       QStringLiteral("Liao"),        QStringLiteral("Yalong"),
    QStringLiteral("Iguaçu"),       QStringLiteral("Olyokma"),     QStringLiteral("Dvina"),
    QStringLiteral("Krishna"),      QStringLiteral("Iriri"),       QStringLiteral("Narmada"),
    QStringLiteral("Lomami"),       QStringLiteral("Ottawa"),      QStringLiteral("Lerma"),
    QStringLiteral("Elbe"),         QStringLiteral("Zeya"),        QStringLiteral("Juruena"),
    QStringLiteral("Rhine"),        QStringLiteral("Athabasca"),   QStringLiteral("Canadian"),
    QStringLiteral("Vaal"),         QStringLiteral("Shire"),       QStringLiteral("Chindwin"),
    QStringLiteral("Sankuru"),      QStringLiteral("James"),       QStringLiteral("Kapuas"),
    QStringLiteral("Desna"),        QStringLiteral("Helmand"),     QStringLiteral("Tietê"),
    QStringLiteral("Vychegda"),     QStringLiteral("Sepik"),       QStringLiteral("Cimarron"),
    QStringLiteral("Anadyr"),       QStringLiteral("Liard"),       QStringLiteral("Cumberland"),
    QStringLiteral("Kwango"),       QStringLiteral("Draa"),        QStringLiteral("Gambia"),
    QStringLiteral("Chenab"),       QStringLiteral("Yellowstone"), QStringLiteral("Ghaghara"),
    QStringLiteral("Huai"),         QStringLiteral("Aras"),        QStringLiteral("Seversky"),
    QStringLiteral("Bermejo"),      QStringLiteral("Kuskokwim"),   QStringLiteral("Tennessee"),
    QStringLiteral("Vistula"),      QStringLiteral("Oder"),        QStringLiteral("Aruwimi"),
    QStringLiteral("Daugava"),      QStringLiteral("Gila"),        QStringLiteral("Loire"),
    QStringLiteral("Essequibo"),    QStringLiteral("Khoper"),      QStringLiteral("Tagus"),
    QStringLiteral("Anduin"),       QStringLiteral("Fyris"),       QStringLiteral("Thule"),
    QStringLiteral("Rimfrost"),
});

// Planets and moons of the solar system, then famous ships and space probes.
NamePool celestialNames({
    QStringLiteral("Tellus"),     QStringLiteral("Luna"),       QStringLiteral("Mars"),
    QStringLiteral("Deimos"),     QStringLiteral("Phobos"),     QStringLiteral("Jupiter"),
    QStringLiteral("Titan"),      QStringLiteral("Rhea"),       QStringLiteral("Iapetus"),
    QStringLiteral("Dione"),      QStringLiteral("Tethys"),     QStringLiteral("Enceladus"),
    QStringLiteral("Mimas"),      QStringLiteral("Hyperion"),   QStringLiteral("Phoebe"),
    QStringLiteral("Janus"),      QStringLiteral("Epimetheus"), QStringLiteral("Prometheus"),
    QStringLiteral("Pandora"),    QStringLiteral("Siarnaq"),    QStringLiteral("Helene"),
    QStringLiteral("Albiorix"),   QStringLiteral("Atlas"),      QStringLiteral("Pan"),
    QStringLiteral("Telesto"),    QStringLiteral("Paaliaq"),    QStringLiteral("Calypso"),
    QStringLiteral("Ymir"),       QStringLiteral("Kiviuq"),     QStringLiteral("Tarvos"),
    QStringLiteral("Ijiraq"),     QStringLiteral("Erriapo"),    QStringLiteral("Skathi"),
    QStringLiteral("Hyrrokkin"),  QStringLiteral("Tarqeq"),     QStringLiteral("Narvi"),
    QStringLiteral("Mundilfari"), QStringLiteral("Suttungr"),   QStringLiteral("Thymr"),
    QStringLiteral("Bestla"),     QStringLiteral("Kari"),       QStringLiteral("Bergelmir"),
    QStringLiteral("Greip"),      QStringLiteral("Jarnsaxa"),   QStringLiteral("Skoll"),
    QStringLiteral("Benhionm"),   QStringLiteral("Hati"),       QStringLiteral("Aegir"),
    QStringLiteral("Surtur"),     QStringLiteral("Loge"),       QStringLiteral("Fornjot"),
    QStringLiteral("Farbauti"),   QStringLiteral("Fenrir"),     QStringLiteral("Methone"),
    QStringLiteral("Polydueces"), QStringLiteral("Pallene"),    QStringLiteral("Aegeon"),
    QStringLiteral("Uranus"),     QStringLiteral("Titania"),    QStringLiteral("Oberon"),
    QStringLiteral("Umbriel"),    QStringLiteral("Ariel"),      QStringLiteral("Miranda"),
    QStringLiteral("Sycorax"),    QStringLiteral("Puck"),       QStringLiteral("Portia"),
    QStringLiteral("Juliet"),     QStringLiteral("Caliban"),    QStringLiteral("Belinda"),
    QStringLiteral("Cressida"),   QStringLiteral("Rosalind"),   QStringLiteral("Desdemona"),
    QStringLiteral("Bianca"),     QStringLiteral("Ophelia"),    QStringLiteral("Cordelia"),
    QStringLiteral("Perdita"),    QStringLiteral("Prospero"),   QStringLiteral("Setebos"),
    QStringLiteral("Stephano"),   QStringLiteral("Cupid"),      QStringLiteral("Francisco"),
    QStringLiteral("Ferdinand"),  QStringLiteral("Margeret"),   QStringLiteral("Trinculo"),
    QStringLiteral("Neptune"),    QStringLiteral("Triton"),     QStringLiteral("Proteus"),
    QStringLiteral("Nereid"),     QStringLiteral("Larissa"),    QStringLiteral("Galatea"),
    QStringLiteral("Despina"),    QStringLiteral("Thalassa"),   QStringLiteral("Naiad"),
    QStringLiteral("Halimede"),   QStringLiteral("Laomedeia"),  QStringLiteral("Psamathe"),
    QStringLiteral("Viking"),     QStringLiteral("Voyager"),    QStringLiteral("Beagle"),
    QStringLiteral("Enterprise"), QStringLiteral("Kon-Tiki"),
});

// Scientists, mathematicians, philosophers, artists and writers (three stand twice).
NamePool personNames({
    QStringLiteral("Newton"),       QStringLiteral("Euler"),       QStringLiteral("Gauss"),
    QStringLiteral("Riemann"),      QStringLiteral("Hilbert"),     QStringLiteral("Noether"),
    QStringLiteral("Curie"),        QStringLiteral("Darwin"),      QStringLiteral("Faraday"),
    QStringLiteral("Maxwell"),      QStringLiteral("Kepler"),      QStringLiteral("Galilei"),
    QStringLiteral("Copernicus"),   QStringLiteral("Brahe"),       QStringLiteral("Huygens"),
    QStringLiteral("Leibniz"),      QStringLiteral("Pascal"),      QStringLiteral("Fermat"),
    QStringLiteral("Descartes"),    QStringLiteral("Laplace"),     QStringLiteral("Lagrange"),
    QStringLiteral("Fourier"),      QStringLiteral("Cauchy"),      QStringLiteral("Poincaré"),
    QStringLiteral("Galois"),       QStringLiteral("Abel"),        QStringLiteral("Lie"),
    QStringLiteral("Cantor"),       QStringLiteral("Gödel"),       QStringLiteral("Turing"),
    QStringLiteral("Lovelace"),     QStringLiteral("Hamilton"),    QStringLiteral("Dirac"),
    QStringLiteral("Bohr"),         QStringLiteral("Heisenberg"),  QStringLiteral("Schrödinger"),
    QStringLiteral("Planck"),       QStringLiteral("Einstein"),    QStringLiteral("Feynman"),
    QStringLiteral("Meitner"),      QStringLiteral("Rutherford"),  QStringLiteral("Mendeleev"),
    QStringLiteral("Lavoisier"),    QStringLiteral("Pasteur"),     QStringLiteral("Ångström"),
    QStringLiteral("Nobel"),        QStringLiteral("Tesla"),       QStringLiteral("Ampère"),
    QStringLiteral("Ohm"),          QStringLiteral("Hertz"),       QStringLiteral("Helmholtz"),
    QStringLiteral("Kelvin"),       QStringLiteral("Joule"),       QStringLiteral("Watt"),
    QStringLiteral("Fraunhofer"),   QStringLiteral("Hubble"),      QStringLiteral("Sagan"),
    QStringLiteral("Hypatia"),      QStringLiteral("Euclid"),      QStringLiteral("Archimedes"),
    QStringLiteral("Pythagoras"),   QStringLiteral("Ptolemy"),     QStringLiteral("Eratosthenes"),
    QStringLiteral("Al-Khwarizmi"), QStringLiteral("Ramanujan"),   QStringLiteral("Kovalevskaya"),
    QStringLiteral("Lobachevsky"),  QStringLiteral("Kolmogorov"),  QStringLiteral("Von Neumann"),
    QStringLiteral("Shannon"),      QStringLiteral("Plato"),       QStringLiteral("Aristotle"),
    QStringLiteral("Socrates"),     QStringLiteral("Kant"),        QStringLiteral("Euler"),
    QStringLiteral("Hegel"),        QStringLiteral("Spinoza"),     QStringLiteral("Hume"),
    QStringLiteral("Locke"),        QStringLiteral("Nietzsche"),   QStringLiteral("Kierkegaard"),
    QStringLiteral("Wittgenstein"), QStringLiteral("Russell"),     QStringLiteral("Confucius"),
    QStringLiteral("Voltaire"),     QStringLiteral("Rousseau"),    QStringLiteral("Montaigne"),
    QStringLiteral("Rembrandt"),    QStringLiteral("Vermeer"),     QStringLiteral("Da Vinci"),
    QStringLiteral("Michelangelo"), QStringLiteral("Raphael"),     QStringLiteral("Dürer"),
    QStringLiteral("Monet"),        QStringLiteral("Cézanne"),     QStringLiteral("Van Gogh"),
    QStringLiteral("Picasso"),      QStringLiteral("Matisse"),     QStringLiteral("Kandinsky"),
    QStringLiteral("Klimt"),        QStringLiteral("Munch"),       QStringLiteral("Goya"),
    QStringLiteral("Curie"),        QStringLiteral("Velázquez"),   QStringLiteral("Hokusai"),
    QStringLiteral("Bach"),         QStringLiteral("Mozart"),      QStringLiteral("Beethoven"),
    QStringLiteral("Chopin"),       QStringLiteral("Grieg"),       QStringLiteral("Sibelius"),
    QStringLiteral("Vivaldi"),      QStringLiteral("Shakespeare"), QStringLiteral("Cervantes"),
    QStringLiteral("Dante"),        QStringLiteral("Goethe"),      QStringLiteral("Schiller"),
    QStringLiteral("Tolstoy"),      QStringLiteral("Dostoevsky"),  QStringLiteral("Chekhov"),
    QStringLiteral("Pushkin"),      QStringLiteral("Ibsen"),       QStringLiteral("Strindberg"),
    QStringLiteral("Lagerlöf"),     QStringLiteral("Andersen"),    QStringLiteral("Dickens"),
    QStringLiteral("Austen"),       QStringLiteral("Brontë"),      QStringLiteral("Woolf"),
    QStringLiteral("Joyce"),        QStringLiteral("Kafka"),       QStringLiteral("Hugo"),
    QStringLiteral("Flaubert"),     QStringLiteral("Proust"),      QStringLiteral("Homer"),
    QStringLiteral("Virgil"),       QStringLiteral("Ovid"),        QStringLiteral("Kepler"),
});

// Chooses a pool in proportion to its size() and then draws from that pool. A pool with more
// entries is picked more often, instead of each pool taking a third of the calls. Only the pool
// that is chosen moves a name between its lists.
QString drawRandomName() {
  // The three sizes are read on every call. The comparisons below call size() again, so the bands
  // only line up if those calls return the same values as here.
  const qsizetype total = riverNames.size() + celestialNames.size() + personNames.size();
  // roll falls in 0 to total minus 1, which the checks below split into three consecutive bands,
  // one per pool, each as wide as that pool's size().
  const qsizetype roll = std::rand() % total;
  // First band. With sizes of, say, 100, 90 and 150, total is 340 and rolls 0 to 99 go to the
  // river pool.
  if (roll < riverNames.size())
    return riverNames.draw();
  // Second band. In that example, rolls 100 to 189 go to the celestial pool.
  if (roll < riverNames.size() + celestialNames.size())
    return celestialNames.draw();
  // Everything left, rolls 190 to 339 in that example, goes to the person pool. No further check
  // is needed because roll is always below total.
  return personNames.draw();
}
