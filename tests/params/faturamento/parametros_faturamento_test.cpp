// The billing, per-branch bank-slip, sales-entry, delivery and e-commerce
// parameter tables over a real database: every column read into its own
// property and written back from it, the defaults of a new database, the
// newer columns that an older database lacks, and the per-branch rows.
#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/vendas/paraecom.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/parafatemp.h"
#include "params/vendas/paramentrega.h"
#include "params/vendas/paratlm.h"
#include "support/banco_teste.h"

#include <QDateTime>
#include <QHash>
#include <QMetaProperty>
#include <QSet>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace teste_params_faturamento_parametros_faturamento_test {

namespace {

// Properties of PARAFAT whose column bears another name.
QString colunaParafat(const QString& Propriedade)
{
    // Only the exceptions are listed; any other name is simply upper-cased. AnpGeraOrigCombCodArq
    // needs its entry because upper-casing gives ANPGERAORIGCOMBCODARQ, which lacks the COL of the
    // real column. A renamed property missing here would be looked up under a column that does not
    // exist.
    static const QHash<QString, QString> renomeadas{
        {QStringLiteral("AnpGeraOrigCombCodArq"), QStringLiteral("ANPGERAORIGCOMBCOLCODARQ")},
        {QStringLiteral("UtilizarDescAtcOrcamento"), QStringLiteral("UTILIZAR_DESC_ATC_ORCAMENTO")},
        {QStringLiteral("UtilizarDescAtcPrevenda"), QStringLiteral("UTILIZAR_DESC_ATC_PREVENDA")},
        {QStringLiteral("UtilizarDescAtcNFe"), QStringLiteral("UTILIZAR_DESC_ATC_NFE")},
        {QStringLiteral("UtilizarDescAtcNFCe"), QStringLiteral("UTILIZAR_DESC_ATC_NFCE")},
    };
    return renomeadas.value(Propriedade, Propriedade.toUpper());
}

// Has the same signature as colunaParafat, so either can be passed as the Coluna argument of the
// helpers below.
QString colunaPropria(const QString& Propriedade)
{
    return Propriedade.toUpper();
}

// Counting from propertyOffset leaves out what a base class declares, so only the class's own
// properties are visited, in order of declaration. The fill values depend on that order.
QList<QMetaProperty> propriedades(const QMetaObject& Classe)
{
    QList<QMetaProperty> lista;
    for (int i = Classe.propertyOffset(); i < Classe.propertyCount(); ++i)
        lista.append(Classe.property(i));
    return lista;
}

// Two checks, because isEnumType depends on the enumeration being registered with the meta-object,
// while the flag of the meta type also tells an enumeration that is not.
bool ehEnumeracao(const QMetaProperty& p)
{
    return p.isEnumType() || p.metaType().flags().testFlag(QMetaType::IsEnumeration);
}

// Character length of each text column of the table; -1 for text blobs.
QHash<QString, int> larguras(TSQLConnection* Conexao, const QString& Tabela)
{
    // Firebird's system tables give the widths, so the fill follows the real columns without a
    // second list to maintain. TRIM removes the padding of the stored names, which would otherwise
    // never match a lookup by column name.
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :TABELA");
    // The name is compared as stored, so it has to be passed in upper case.
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(Tabela);
    q.Open();
    QHash<QString, int> mapa;
    // Type 261 is Firebird's blob, which has no fixed width; -1 marks it for preencherDistinto.
    // Only text properties look their width up here.
    for (; !q.Eof(); q.Next())
        mapa.insert(q.Fields(0).AsString(), q.Fields(1).AsInteger() == 261 ? -1 : q.Fields(2).AsInteger());
    return mapa;
}

// A value of every property that no other property of the object shares
// (where the column's width allows), so that a column read into or written
// from the wrong property shows. Date-times carry a time of day, which the
// writers must drop.
void preencherDistinto(const QMetaObject& Classe, void* Modelo, const QHash<QString, int>& Larguras,
                       const std::function<QString(const QString&)>& Coluna)
{
    // The position of the property, from 1, is the seed of its value. Enumerations are the
    // exception: they all get 1.
    int i = 0;
    for (const QMetaProperty& p : propriedades(Classe)) {
        ++i;
        QVariant v;
        if (ehEnumeracao(p)) {
            v = QVariant(1);
            // Turns the plain integer into the property's own enumeration type before it is
            // written.
            v.convert(p.metaType());
        } else if (p.metaType().id() == QMetaType::QString) {
            // A blob gets over 6000 characters, to show any cut, and ends in "fim" because a final
            // blank would be lost to trimming. Width 1 gets a letter, B for position 1, which
            // repeats after 26 positions. Other widths start with position + 36 in base 36, so
            // position 1 gives "11" and position 5 gives "15"; adding 36 makes it two digits at
            // once, so even a width of 2 keeps the part that differs. Width 6 turns position 1
            // into "11çabc". A column not in the map counts as width 0 and gets empty text.
            const int largura = Larguras.value(Coluna(QString::fromLatin1(p.name())), 0);
            if (largura < 0)
                v = QStringLiteral("Texto longo ç %1 ").arg(i).repeated(400) + QStringLiteral("fim");
            else if (largura == 1)
                v = QString(QChar(u'A' + i % 26));
            else
                v = (QString::number(i + 36, 36).toUpper() + QStringLiteral("çabcdefghij")).left(largura);
        } else if (p.metaType().id() == QMetaType::Int) {
            // Starts above 100, so a filled integer is never mistaken for a 0, a 1 or a -1 that
            // was there before.
            v = 100 + i;
        } else if (p.metaType().id() == QMetaType::Double) {
            // A quarter has an exact binary form, so the value can be compared for equality after
            // the round trip.
            v = i + 0.25;
        } else if (p.metaType().id() == QMetaType::QDateTime) {
            // Position 4 gives 5 March 2021 at 13:45:10; the day tells properties apart and the
            // time is there to be dropped.
            v = QDateTime(QDate(2021, 3, 1).addDays(i), QTime(13, 45, 10));
        }
        // The object is reached through an untyped pointer, so Modelo must really be of the class
        // that Classe describes. A failed assertion leaves this helper only; the calling test goes
        // on.
        ASSERT_TRUE(p.writeOnGadget(Modelo, v)) << p.name();
    }
}

// The value a property must show once its column was written and read back.
QVariant esperado(const QMetaProperty& p, const void* Modelo)
{
    // Enumerations become integers, as their columns hold them, and date-times go back to
    // midnight. Text is returned as it is, untrimmed, which is why the fill must not end in a
    // blank.
    const QVariant v = p.readOnGadget(Modelo);
    if (ehEnumeracao(p))
        return v.toInt();
    if (p.metaType().id() == QMetaType::QDateTime)
        return QDateTime(v.toDateTime().date(), QTime(0, 0));
    return v;
}

// Chooses the accessor by the property's type, so that the result has the same type as the one
// from esperado. Text is trimmed because a fixed-width column pads it with blanks.
QVariant valorDaColuna(const TField& Campo, const QMetaProperty& p)
{
    if (ehEnumeracao(p) || p.metaType().id() == QMetaType::Int)
        return Campo.AsInteger();
    switch (p.metaType().id()) {
    case QMetaType::Double:
        return Campo.AsFloat();
    case QMetaType::QDateTime:
        return Campo.AsDateTime();
    default:
        return Campo.AsString().trimmed();
    }
}

// Every property of the object equals its column in the table's first row,
// except the columns named in Ignorar.
void conferirLinha(TSQLConnection* Conexao, const QString& Tabela, const QMetaObject& Classe, const void* Modelo,
                   const std::function<QString(const QString&)>& Coluna, const QSet<QString>& Ignorar = {})
{
    // Reads the table directly and not through the DAO. If a DAO swapped two columns both when
    // writing and when reading, a round trip through it would look right; this comparison would
    // show the swap.
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT * FROM ") + Tabela;
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    for (const QMetaProperty& p : propriedades(Classe)) {
        const QString coluna = Coluna(QString::fromLatin1(p.name()));
        // Ignorar holds column names here, in upper case, whereas the set given to conferirModelo
        // holds property names.
        if (Ignorar.contains(coluna))
            continue;
        EXPECT_EQ(valorDaColuna(q.FieldByName(coluna), p), esperado(p, Modelo)) << coluna.toStdString();
    }
}

// Every property of B equals the one of A as stored and read back.
void conferirModelo(const QMetaObject& Classe, const void* A, const void* B, const QSet<QString>& Ignorar = {})
{
    for (const QMetaProperty& p : propriedades(Classe)) {
        if (Ignorar.contains(QString::fromLatin1(p.name())))
            continue;
        // The two sides are not interchangeable: A is the object that was saved and passes through
        // esperado, B is the one read back. B's date-times are compared as they are, so a time of
        // day that was stored by mistake shows as a difference from midnight.
        QVariant lido = p.readOnGadget(B);
        if (ehEnumeracao(p))
            lido = lido.toInt();
        if (p.metaType().id() == QMetaType::QString)
            lido = lido.toString().trimmed();
        EXPECT_EQ(lido, esperado(p, A)) << p.name();
    }
}

// A row of the table holding the object's values, written by the test itself
// (for the tables whose DAOs only read).
void inserirLinha(TSQLConnection* Conexao, const QString& Tabela, const QMetaObject& Classe, const void* Modelo)
{
    // Columns are named by upper-casing the property, with no table of exceptions, so this serves
    // only classes whose names match their columns. Each column gets a parameter of its own name:
    // CONTA takes :CONTA.
    QStringList colunas;
    QStringList valores;
    for (const QMetaProperty& p : propriedades(Classe)) {
        colunas << QString::fromLatin1(p.name()).toUpper();
        valores << QStringLiteral(":") + colunas.last();
    }
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(Tabela, colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(',')));
    // Values pass through esperado, so enumerations go in as integers and dates at midnight, the
    // same form conferirModelo expects on reading back.
    for (const QMetaProperty& p : propriedades(Classe))
        q.ParamByName(QString::fromLatin1(p.name()).toUpper()).Value = esperado(p, Modelo);
    q.ExecSQL();
}

QVariant propriedade(const QMetaObject& Classe, const void* Modelo, const char* Nome)
{
    // An unknown name gives -1. The expectation reports it and the empty variant returned next
    // keeps the function from asking for property -1, so the remaining cases of the loop still
    // run.
    const int i = Classe.indexOfProperty(Nome);
    EXPECT_GE(i, 0) << Nome;
    if (i < 0)
        return {};
    const QMetaProperty p = Classe.property(i);
    const QVariant v = p.readOnGadget(Modelo);
    // As an integer, an enumeration can be compared with the plain numbers in the case tables.
    return ehEnumeracao(p) ? QVariant(v.toInt()) : v;
}

// The message of any failure of the program's own (database errors
// included); empty when none was raised.
template <typename F>
QString mensagemDeFalha(F Acao)
{
    // Only EMovanta and what derives from it is caught; any other exception escapes and fails the
    // test. Since no failure gives an empty text, a startsWith or contains check on the result
    // also fails when the action unexpectedly succeeds.
    try {
        Acao();
    } catch (const EMovanta& e) {
        return e.Message();
    }
    return {};
}

class ParametrosFaturamento : public TesteComBanco {
protected:
    // Opened while the fixture is being constructed, so it is there before the body of any test
    // runs.
    std::unique_ptr<TSQLConnection> conexao = banco.novaConexao();
};

// What a freshly built database answers: the one seeded row of each
// single-row table carries the dictionary's defaults.
TEST_F(ParametrosFaturamento, BancoNovoTrazOsPadroesDoDicionario)
{
    // Properties are named by text so that one loop can check values of different types; a
    // misspelt name is reported by propriedade and not by the compiler.
    struct Caso {
        const char* propriedade;
        QVariant valor;
    };
    // The DAO is a temporary and is gone after this statement; the object it returned stays valid.
    const auto parafat = TParafatDao(conexao.get()).Busca();
    ASSERT_TRUE(parafat);
    for (const Caso& c : std::initializer_list<Caso>{
             {"Tamanhoserial", 11},
             {"Dataorcpost", QStringLiteral("S")},
             {"Tipomensagemboleta", 2},
             {"Pedesenhamenorqueavistaquando", -1},
             {"Comissaovisivel", 1},
             {"AnpGeraOrigCombCodArq", 10},
             {"UtilizarDescAtcOrcamento", 1},
             {"UtilizarDescAtcNFCe", 1},
             {"Numerarpedauto", QString()},
             {"Numernf", 0},
             {"Dt_movbloqueio", datas::dataZero()},
             {"Tipo_Comissao_Escalonada", 0},
             {"Usarmvacadprodreducaobase", QStringLiteral("N")},
             {"Ctacxapadrao", QString()},
         })
        EXPECT_EQ(propriedade(TParafat::staticMetaObject, parafat.get(), c.propriedade), c.valor) << c.propriedade;

    // Text, whole and decimal defaults are mixed on purpose, and an empty QString stands for a
    // column the new row leaves without text.
    const auto paratlm = TParatlmDao(conexao.get()).Busca();
    ASSERT_TRUE(paratlm);
    for (const Caso& c : std::initializer_list<Caso>{
             {"Comissaominima", 0.4},
             {"Acaonfsemestoque", QStringLiteral("B")},
             {"Decimaisqtdedignf", 2},
             {"Pdvsnaoexportados", 60},
             {"Imp_padrao_bol_manual", QStringLiteral("L")},
             {"Tipopagamentobonus", QStringLiteral("/01/")},
             {"Quantprodbonus", 12.0},
             {"ExibirMsgParaWindowsAntigo", 1},
             {"Dataminorc", datas::dataZero()},
             {"Mascpreco", QString()},
         })
        EXPECT_EQ(propriedade(TParatlm::staticMetaObject, paratlm.get(), c.propriedade), c.valor) << c.propriedade;

    // Exibeprevendasemfinanceiro answers 0 here because a new database does not have that column,
    // as the later tests that add it show.
    const auto paramentrega = TParamentregaDAO(conexao.get()).Busca();
    ASSERT_TRUE(paramentrega);
    for (const Caso& c : std::initializer_list<Caso>{
             {"Numviasvalefrete", 2},
             {"Unidadecaminhao", QStringLiteral("CM")},
             {"Imprimeentregafinalpdv", QStringLiteral("0")},
             {"REGRAQTDINFORMADAMENORTROCADA", 2},
             {"Visualizaprecosreldistribuicao", 1},
             {"Incluiitemdetroca", QStringLiteral("N")},
             {"Exibeprevendasemfinanceiro", 0},
             {"Horarioinicioseg_a_sexta", QString()},
         })
        EXPECT_EQ(propriedade(TParamentrega::staticMetaObject, paramentrega.get(), c.propriedade), c.valor)
            << c.propriedade;
}

// A new object holds the documented starting values, which are also what a
// database without the newer columns answers.
TEST_F(ParametrosFaturamento, ObjetosNovosComSeusValoresIniciais)
{
    const TParafat parafat;
    EXPECT_EQ(parafat.GetUtilizarDescAtcOrcamento(), 1);
    EXPECT_EQ(parafat.GetUtilizarDescAtcPrevenda(), 1);
    EXPECT_EQ(parafat.GetUtilizarDescAtcNFe(), 1);
    EXPECT_EQ(parafat.GetUtilizarDescAtcNFCe(), 1);
    EXPECT_EQ(parafat.GetTipo_Comissao_Escalonada(), tceNaoUtiliza);
    EXPECT_TRUE(datas::ehDataZero(parafat.GetDt_movbloqueio()));
    // Not every starting value equals the database default: a new object has 0 here, while the
    // seeded row gives 11. The test of the missing columns relies on that difference.
    EXPECT_EQ(parafat.GetTamanhoserial(), 0);

    const TParatlm paratlm;
    EXPECT_EQ(paratlm.GetExibirMsgParaWindowsAntigo(), 1);
    EXPECT_EQ(paratlm.GetMultiplasLocalizacoesProduto(), 0);

    const TParafatemp parafatemp;
    EXPECT_TRUE(parafatemp.GetCodempresa().isEmpty());
    // -1 cannot be confused with a stored 0, which the branch test saves as a real value of
    // GetAgruparBoletos.
    for (int v : {parafatemp.GetImpboletoaposfaturar(), parafatemp.GetTipoImpBoleto(), parafatemp.GetTipoBoleto(),
                  parafatemp.GetTipoMensagemBoleto(), parafatemp.GetAgruparBoletos()})
        EXPECT_EQ(v, -1);

    const TParaecom paraecom;
    EXPECT_EQ(paraecom.GetTipointegracao(), 0);
    EXPECT_TRUE(paraecom.GetCodparaecom().isEmpty());
}

// The two written single-row tables: every carried column goes to its own
// column and comes back into its own property; dates lose their time of
// day; the columns the model does not carry keep their stored values.
TEST_F(ParametrosFaturamento, GravarERelerCadaColunaDasTabelasDeUmaLinha)
{
    // Known values are put first into columns the save must leave alone. Without them, a save that
    // blanked those columns could go unnoticed.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CTACXAPADRAO = '1122333', USARMVACADPRODREDUCAOBASE = 'S', "
                                  "CODANPLINHAINIARQ = 77, AGENCIA = '4321', DESCOPERPADRAO = 'Venda'"));
    banco.executar(QStringLiteral(
        "UPDATE PARATLM SET CODOPERIMPORC1 = 'A01', CODOPERIMPORC12 = 'A12', CODOPERTRANSF = 'T01', "
        "REPETIRITENSORCAMENTO = 'S'"));

    {
        TParafat parafat;
        // Widths come from the table itself and column names from colunaParafat, since a renamed
        // property would otherwise find no width and be filled with empty text.
        preencherDistinto(TParafat::staticMetaObject, &parafat, larguras(conexao.get(), QStringLiteral("PARAFAT")),
                          colunaParafat);
        TParafatDao dao(conexao.get());
        EXPECT_TRUE(dao.Grava(parafat));
        // The fill also gave these two properties a value, but Grava does not write them, so
        // object and row are bound to differ there.
        conferirLinha(conexao.get(), QStringLiteral("PARAFAT"), TParafat::staticMetaObject, &parafat, colunaParafat,
                      {QStringLiteral("CTACXAPADRAO"), QStringLiteral("USARMVACADPRODREDUCAOBASE")});
        const auto lido = dao.Busca();
        ASSERT_TRUE(lido);
        // The same two exceptions, spelt as property names this time.
        conferirModelo(TParafat::staticMetaObject, &parafat, lido.get(),
                       {QStringLiteral("Ctacxapadrao"), QStringLiteral("Usarmvacadprodreducaobase")});
        // Never read, never written; the product register's switch is read
        // but left to that register to write.
        EXPECT_TRUE(lido->GetCtacxapadrao().isEmpty());
        // S comes from the UPDATE at the top of the test and differs from the N of a new database,
        // so it proves the column was read.
        EXPECT_EQ(lido->GetUsarmvacadprodreducaobase(), QStringLiteral("S"));
    }
    // The stored account is intact although the saved object held another text for it.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CTACXAPADRAO FROM PARAFAT")).toString(), QStringLiteral("1122333"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT USARMVACADPRODREDUCAOBASE FROM PARAFAT")).toString(),
              QStringLiteral("S"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODANPLINHAINIARQ FROM PARAFAT")).toInt(), 77);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT AGENCIA FROM PARAFAT")).toString(), QStringLiteral("4321"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DESCOPERPADRAO FROM PARAFAT")).toString(), QStringLiteral("Venda"));

    {
        TParatlm paratlm;
        preencherDistinto(TParatlm::staticMetaObject, &paratlm, larguras(conexao.get(), QStringLiteral("PARATLM")),
                          colunaPropria);
        // The two names differ only in a zero and a letter o. If the fill had given both the same
        // value, a mix-up between them would pass every check below.
        EXPECT_NE(paratlm.GetC0ntrolaregistroemuso(), paratlm.GetControlaregistroemuso());
        TParatlmDao dao(conexao.get());
        EXPECT_TRUE(dao.Grava(paratlm));
        // Nothing is ignored here: for this table the object and the row must agree in every
        // property.
        conferirLinha(conexao.get(), QStringLiteral("PARATLM"), TParatlm::staticMetaObject, &paratlm, colunaPropria);
        const auto lido = dao.Busca();
        ASSERT_TRUE(lido);
        conferirModelo(TParatlm::staticMetaObject, &paratlm, lido.get());
        // The fill had set 13:45:10.
        EXPECT_EQ(lido->GetDataminorc().time(), QTime(0, 0));
    }
    // Four columns are checked at once by joining them; a NULL in one would make the whole result
    // NULL and fail the comparison.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODOPERIMPORC1 || CODOPERIMPORC12 || CODOPERTRANSF || "
                                         "REPETIRITENSORCAMENTO FROM PARATLM"))
                  .toString(),
              QStringLiteral("A01A12T01S"));
}

// A model holds no nulls: NULL columns load as empty text, 0 and the zero
// date, and a save writes them back as such (30/12/1899 for the date).
TEST_F(ParametrosFaturamento, NulosVoltamComoVazioZeroEDataZero)
{
    // One column of each kind: date, text, whole number and decimal.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET DT_MOVBLOQUEIO = NULL, NUMERARPEDAUTO = NULL, NUMERNF = NULL, "
                                  "PERCVEND1 = NULL"));
    banco.executar(QStringLiteral("UPDATE PARATLM SET DATAMINORC = NULL, MASCPRECO = NULL"));

    TParafatDao fat(conexao.get());
    const auto parafat = fat.Busca();
    ASSERT_TRUE(parafat);
    EXPECT_EQ(parafat->GetDt_movbloqueio(), datas::dataZero());
    EXPECT_EQ(parafat->GetNumerarpedauto(), QString());
    EXPECT_EQ(parafat->GetNumernf(), 0);
    EXPECT_EQ(parafat->GetPercvend1(), 0.0);
    // The object is saved just as it was loaded, so what is stored next is the result of the
    // conversion alone.
    EXPECT_TRUE(fat.Grava(*parafat));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DT_MOVBLOQUEIO FROM PARAFAT")).toDateTime(), datas::dataZero());
    // In SQL a comparison with NULL is never true, so a count of 1 proves that the three columns
    // now hold real empty and zero values.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARAFAT WHERE NUMERARPEDAUTO = '' AND NUMERNF = 0 "
                                         "AND PERCVEND1 = 0"))
                  .toInt(),
              1);

    TParatlmDao tlm(conexao.get());
    const auto paratlm = tlm.Busca();
    ASSERT_TRUE(paratlm);
    EXPECT_TRUE(tlm.Grava(*paratlm));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DATAMINORC FROM PARATLM")).toDateTime(), datas::dataZero());
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARATLM WHERE MASCPRECO = ''")).toInt(), 1);
}

// No row: the loaders answer nullptr and the savers change nothing (they
// never insert). Two rows: the first is read and the save writes both.
TEST_F(ParametrosFaturamento, TabelaVaziaOuComDuasLinhas)
{
    // A new database comes with one row in each of these tables, so they have to be emptied first.
    for (const char* tabela : {"PARAFAT", "PARATLM", "PARAMENTREGA"})
        banco.executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));

    TParafatDao fat(conexao.get());
    TParatlmDao tlm(conexao.get());
    EXPECT_EQ(fat.Busca(), nullptr);
    EXPECT_EQ(tlm.Busca(), nullptr);
    EXPECT_EQ(TParamentregaDAO(conexao.get()).Busca(), nullptr);
    // False is the only sign the caller gets that there was no row to update; no exception is
    // raised.
    EXPECT_FALSE(fat.Grava(TParafat()));
    EXPECT_FALSE(tlm.Grava(TParatlm()));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARAFAT")).toInt(), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARATLM")).toInt(), 0);

    // The rows start with different numbers, 10 and 20. After the save both must hold 57, so the
    // count below is 2 and not 1.
    banco.executar(QStringLiteral("INSERT INTO PARAFAT (NUMERDP) VALUES (10)"));
    banco.executar(QStringLiteral("INSERT INTO PARAFAT (NUMERDP) VALUES (20)"));
    TParafat parafat;
    parafat.SetNumerdp(57);
    parafat.SetTipoimpboleta(QStringLiteral("L"));
    EXPECT_TRUE(fat.Grava(parafat));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARAFAT WHERE NUMERDP = 57 AND TIPOIMPBOLETA = 'L'"))
                  .toInt(),
              2);
}

// The savers run in the caller's transaction: a rollback undoes them.
TEST_F(ParametrosFaturamento, GravacaoNaTransacaoDoChamador)
{
    // The same descriptor has to go to StartTransaction and to Rollback, as it identifies the
    // transaction. Both saves run on the connection that opened it.
    TTransactionDesc td;
    td.TransactionID = 1;
    td.IsolationLevel = xilREADCOMMITTED;
    conexao->StartTransaction(td);
    TParafat parafat;
    parafat.SetNumerdp(99);
    // True is the answer even though nothing has been committed yet, so it means that a row was
    // updated, not that the change is permanent.
    EXPECT_TRUE(TParafatDao(conexao.get()).Grava(parafat));
    TParatlm paratlm;
    paratlm.SetNumformulario(99);
    EXPECT_TRUE(TParatlmDao(conexao.get()).Grava(paratlm));
    conexao->Rollback(td);
    // Back to 0: had the saver committed by itself, 99 would still be there.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMERDP FROM PARAFAT")).toInt(), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMFORMULARIO FROM PARATLM")).toInt(), 0);
}

// A database made before the newer columns existed: the loaders keep the
// object's starting values there, while every older column stays required.
// The savers name every column, so they fail there with their own text.
TEST_F(ParametrosFaturamento, ColunasNovasLidasSoQuandoExistem)
{
    // One case per table: novas are the columns to drop, conferir checks the load afterwards,
    // gravar tries a save, and dao is the class name expected in the error text. An empty gravar
    // goes with a null dao, which is then never used.
    struct Caso {
        const char* tabela;
        QStringList novas;
        std::function<void(TSQLConnection*)> conferir;
        std::function<void(TSQLConnection*)> gravar;  // nothing for the tables only read
        const char* dao;
    };
    const QList<Caso> casos{
        {"PARAFAT",
         {"USANFELOTE", "CONSIDERAQTDRESERVADAINV", "INCLUIFATORCONVERSAOUM", "EXIBE_REF_FABRIC",
          "TIPO_COMISSAO_ESCALONADA", "MUDARCHAT", "LINKCHATQVD1", "LINKCHATQVD2", "CODOPERPADRAO",
          "VALIDASTSAIDAGRAVACAOPRODUTO", "ORDEMEXIBICAOGRADE", "ANPGERAORIGCOMBCOLCODARQ",
          "UTILIZAR_DESC_ATC_ORCAMENTO", "UTILIZAR_DESC_ATC_PREVENDA", "UTILIZAR_DESC_ATC_NFE",
          "UTILIZAR_DESC_ATC_NFCE", "USARMVACADPRODREDUCAOBASE"},
         [](TSQLConnection* c) {
             // An assertion inside a lambda ends only the lambda; it protects the lines below from
             // a null object, and the loop over the cases goes on.
             const auto m = TParafatDao(c).Busca();
             ASSERT_TRUE(m);
             EXPECT_EQ(m->GetUtilizarDescAtcOrcamento(), 1);
             EXPECT_EQ(m->GetUtilizarDescAtcPrevenda(), 1);
             // The row held 0 in this column before it was dropped, so this 1 can only be the
             // object's starting value.
             EXPECT_EQ(m->GetUtilizarDescAtcNFe(), 1);
             EXPECT_EQ(m->GetUtilizarDescAtcNFCe(), 1);
             // 0 is the starting value of the object; a complete new database answers 10.
             EXPECT_EQ(m->GetAnpGeraOrigCombCodArq(), 0);
             EXPECT_EQ(m->GetTipo_Comissao_Escalonada(), tceNaoUtiliza);
             EXPECT_TRUE(m->GetLinkChatQVD1().isEmpty());
             EXPECT_TRUE(m->GetExibe_ref_fabric().isEmpty());
             EXPECT_TRUE(m->GetUsarmvacadprodreducaobase().isEmpty());
             // An older column, still in the table. 11 differs from the 0 of a new object and so
             // proves that the row was read and not skipped altogether.
             EXPECT_EQ(m->GetTamanhoserial(), 11);
         },
         [](TSQLConnection* c) { TParafatDao(c).Grava(TParafat()); }, "TParafatDao"},
        {"PARATLM",
         {"EXIBIRMSGPARAWINDOWSANTIGO", "MULTIPLASLOCALIZACOESPRODUTO", "USARCREDITOTODASFILIAISFORNECE",
          "CONCATENAR_PRODUTO_GRADE", "DATA_CONCATENAR_PRODUTO_GRADE", "UTILIZA_QUANTIDADE_ADICIONAL",
          "ALIQIRRFPROD", "MANTERFILTROSNATELA"},
         [](TSQLConnection* c) {
             const auto m = TParatlmDao(c).Busca();
             ASSERT_TRUE(m);
             EXPECT_EQ(m->GetExibirMsgParaWindowsAntigo(), 1);
             EXPECT_EQ(m->GetMultiplasLocalizacoesProduto(), 0);
             EXPECT_EQ(m->GetAliqIRRFProd(), 0.0);
             EXPECT_EQ(m->GetManterFiltrosNaTela(), 0);
             EXPECT_EQ(m->GetData_Concatenar_Produto_Grade(), datas::dataZero());
             // Again the control from an older column: 60 is what the seeded row holds.
             EXPECT_EQ(m->GetPdvsnaoexportados(), 60);
         },
         [](TSQLConnection* c) { TParatlmDao(c).Grava(TParatlm()); }, "TParatlmDao"},
        {"PARAMENTREGA",
         {"OCULTARITENSENTREGUESEXPEDICAO", "VISUALIZAPRECOSRELDISTRIBUICAO", "ENTREGASAPENASCOMDOCFISCAL"},
         [](TSQLConnection* c) {
             const auto m = TParamentregaDAO(c).Busca();
             ASSERT_TRUE(m);
             EXPECT_EQ(m->GetOCULTARITENSENTREGUESEXPEDICAO(), 0);
             // The seeded row answers 1 while the column exists; once it is dropped, the object's
             // 0 remains.
             EXPECT_EQ(m->GetVisualizaprecosreldistribuicao(), 0);
             EXPECT_EQ(m->GetENTREGASAPENASCOMDOCFISCAL(), 0);
             EXPECT_EQ(m->GetREGRAQTDINFORMADAMENORTROCADA(), 2);
         },
         {}, nullptr},
        {"PARAECOM",
         {"USUARIO", "QUANTIDADEMINIMAESTOQUE", "DIMENSAOUM", "DIMENSAODOIS", "VENDEPRODUTOSEMESTOQUEPROMOCAO",
          "TIPOINTEGRACAO", "VERIFICASKU", "CAMPOSKU", "ENVIADOWS", "CODCARTEIRA", "CONTACAIXA"},
         [](TSQLConnection* c) {
             // This table is read by branch, so the load needs the row for 01 inserted before the
             // loop. The type stored there is 2 and the minimum quantity 5; both must come back as
             // 0.
             const auto m = TParaecomDAO(c).Busca(QStringLiteral("01"));
             ASSERT_TRUE(m);
             EXPECT_EQ(m->GetCodempresaecom(), QStringLiteral("01"));
             EXPECT_EQ(m->GetCodparaecom(), QStringLiteral("LOJA"));
             EXPECT_EQ(m->GetTipointegracao(), 0);
             EXPECT_EQ(m->GetQuantidademinimaestoque(), 0);
             EXPECT_TRUE(m->GetUsuario().isEmpty());
             EXPECT_TRUE(m->GetContaCaixa().isEmpty());
         },
         {}, nullptr},
    };
    banco.executar(QStringLiteral("INSERT INTO PARAECOM (CODEMPRESAECOM, CODPARAECOM, TIPOINTEGRACAO, USUARIO, "
                                  "QUANTIDADEMINIMAESTOQUE, CONTACAIXA) VALUES ('01', 'LOJA', 2, 'WEB', 5, '1.1')"));
    // These columns get values unlike the starting ones before they are dropped, so that a
    // starting value seen afterwards cannot have come from the row.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET UTILIZAR_DESC_ATC_NFE = 0, LINKCHATQVD1 = 'x', "
                                  "TIPO_COMISSAO_ESCALONADA = 1, TAMANHOSERIAL = 11"));
    banco.executar(QStringLiteral("UPDATE PARAMENTREGA SET ENTREGASAPENASCOMDOCFISCAL = 1"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        for (const QString& coluna : c.novas)
            banco.executar(QStringLiteral("ALTER TABLE %1 DROP %2").arg(QLatin1String(c.tabela), coluna));
        // Opened after the columns were dropped, so the DAO works on a connection that has not
        // seen the earlier structure of the table.
        auto outra = banco.novaConexao();
        c.conferir(outra.get());
        // An empty std::function counts as false, which skips the save for the tables whose DAOs
        // only read.
        if (c.gravar) {
            EXPECT_TRUE(mensagemDeFalha([&] { c.gravar(outra.get()); })
                            .startsWith(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da %1.\rMotivo: ")
                                            .arg(QLatin1String(c.dao))));
        }
    }
    // PARAMENTREGA's EXIBEPREVENDASEMFINANCEIRO comes from another program
    // of the product line: present, it is read.
    banco.executar(QStringLiteral("ALTER TABLE PARAMENTREGA ADD EXIBEPREVENDASEMFINANCEIRO INTEGER"));
    // The added column is NULL in the existing row. It is set to 1 because 0 is also the answer
    // when the column is absent and would prove nothing.
    banco.executar(QStringLiteral("UPDATE PARAMENTREGA SET EXIBEPREVENDASEMFINANCEIRO = 1"));
    auto outra = banco.novaConexao();
    EXPECT_EQ(TParamentregaDAO(outra.get()).Busca()->GetExibeprevendasemfinanceiro(), 1);
}

// An older column missing from the table fails the load with the data
// set's field-not-found error, which reaches the caller unchanged.
TEST_F(ParametrosFaturamento, ColunaAntigaAusenteFalhaALeitura)
{
    struct Caso {
        const char* tabela;
        const char* coluna;
        std::function<void(TSQLConnection*)> ler;
    };
    // One older column per table is enough. The loaders of the last two tables also take the
    // branch to look for.
    const QList<Caso> casos{
        {"PARAFAT", "EXIBE_REF_PROD", [](TSQLConnection* c) { TParafatDao(c).Busca(); }},
        {"PARATLM", "ALIQUOTAINSS", [](TSQLConnection* c) { TParatlmDao(c).Busca(); }},
        {"PARAMENTREGA", "REGRAQTDINFORMADAMENORTROCADA", [](TSQLConnection* c) { TParamentregaDAO(c).Busca(); }},
        {"PARAECOM", "DIRETORIOIMAGENS",
         [](TSQLConnection* c) { TParaecomDAO(c).Busca(QStringLiteral("01")); }},
        {"PARAFATEMP", "CONTA", [](TSQLConnection* c) { TParafatempDAO(c).Busca(QStringLiteral("01")); }},
    };
    // These two tables are read by branch; the rows for 01 give their loaders something to read.
    banco.executar(QStringLiteral("INSERT INTO PARAECOM (CODEMPRESAECOM) VALUES ('01')"));
    banco.executar(QStringLiteral("INSERT INTO PARAFATEMP (CODEMPRESA) VALUES ('01')"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        banco.executar(QStringLiteral("ALTER TABLE %1 DROP %2").arg(QLatin1String(c.tabela), QLatin1String(c.coluna)));
        auto outra = banco.novaConexao();
        // The name of the dropped column has to be in the message. A load that succeeded would
        // give an empty message and fail here too.
        EXPECT_TRUE(mensagemDeFalha([&] { c.ler(outra.get()); }).contains(QLatin1String(c.coluna)));
    }
}

// PARAFATEMP: a branch without a row answers the starting values; a row
// inserted and then updated keeps one row per branch, and a branch's save
// never touches another branch's row.
TEST_F(ParametrosFaturamento, BoletosPorFilial)
{
    TParafatempDAO dao(conexao.get());
    const auto semLinha = dao.Busca(QStringLiteral("01"));
    // Unlike the loaders of the single-row tables, which answer nullptr, this one always gives an
    // object, and the empty branch code is what tells that no row was found.
    ASSERT_TRUE(semLinha);
    EXPECT_TRUE(semLinha->GetCodempresa().isEmpty());
    EXPECT_EQ(semLinha->GetImpboletoaposfaturar(), -1);
    EXPECT_EQ(semLinha->GetAgruparBoletos(), -1);
    // Its branch code is empty, so no row matches and the update answers false without inserting
    // one.
    EXPECT_FALSE(dao.Atualizar(*semLinha));

    TParafatemp filial01;
    preencherDistinto(TParafatemp::staticMetaObject, &filial01, larguras(conexao.get(), QStringLiteral("PARAFATEMP")),
                      colunaPropria);
    // Set after the fill, which would otherwise overwrite it; Busca finds the row by this code.
    filial01.SetCodempresa(QStringLiteral("01"));
    EXPECT_TRUE(dao.Inserir(filial01));
    // The second branch is a copy that differs only in code and account, so a row read or updated
    // under the wrong branch shows in one of those two.
    TParafatemp filial02 = filial01;
    filial02.SetCodempresa(QStringLiteral("02"));
    filial02.SetConta(QStringLiteral("000222"));
    EXPECT_TRUE(dao.Inserir(filial02));

    // The object returned by Busca is a temporary that lives until the end of this statement, long
    // enough for the comparison.
    conferirModelo(TParafatemp::staticMetaObject, &filial01, dao.Busca(QStringLiteral("01")).get());

    // Text and numbers change together, and grouping goes to 0, a real value that must not be
    // taken for the -1 of a branch without settings.
    filial01.SetConta(QStringLiteral("12345-6"));
    filial01.SetTipoBoleto(2);
    filial01.SetAgruparBoletos(0);
    EXPECT_TRUE(dao.Atualizar(filial01));
    // Still 2: the update neither added a row nor replaced one branch by the other.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARAFATEMP")).toInt(), 2);
    conferirModelo(TParafatemp::staticMetaObject, &filial01, dao.Busca(QStringLiteral("01")).get());
    // The update of branch 01 must leave this row exactly as it was inserted.
    conferirModelo(TParafatemp::staticMetaObject, &filial02, dao.Busca(QStringLiteral("02")).get());

    // The branch's row is there already.
    EXPECT_TRUE(mensagemDeFalha([&] { dao.Inserir(filial01); })
                    .startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParafatempDAO.\rMotivo: ")));
    // An update that names a missing column is sure to fail, which brings out the error text of
    // Atualizar; that of Inserir was checked with the repeated branch.
    banco.executar(QStringLiteral("ALTER TABLE PARAFATEMP DROP AGENCIA"));
    auto outra = banco.novaConexao();
    EXPECT_TRUE(
        mensagemDeFalha([&] { TParafatempDAO(outra.get()).Atualizar(filial01); })
            .startsWith(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParafatempDAO.\rMotivo: ")));
}

// PARAECOM: the branch's row, every column into its own property; a branch
// without a row gets an empty object, not the column defaults (the new
// database's seeded row belongs to no branch).
TEST_F(ParametrosFaturamento, ComercioEletronicoPorFilial)
{
    // The branch code is set after the fill, and the copy for 03 gets another code and another
    // integration type, so the two rows can be told apart on reading.
    TParaecom filial02;
    preencherDistinto(TParaecom::staticMetaObject, &filial02, larguras(conexao.get(), QStringLiteral("PARAECOM")),
                      colunaPropria);
    filial02.SetCodempresaecom(QStringLiteral("02"));
    TParaecom filial03 = filial02;
    filial03.SetCodempresaecom(QStringLiteral("03"));
    filial03.SetTipointegracao(2);
    // The rows are written by the test's own INSERT, so only the loader is being judged here.
    inserirLinha(conexao.get(), QStringLiteral("PARAECOM"), TParaecom::staticMetaObject, &filial02);
    inserirLinha(conexao.get(), QStringLiteral("PARAECOM"), TParaecom::staticMetaObject, &filial03);

    TParaecomDAO dao(conexao.get());
    conferirModelo(TParaecom::staticMetaObject, &filial02, dao.Busca(QStringLiteral("02")).get());
    conferirModelo(TParaecom::staticMetaObject, &filial03, dao.Busca(QStringLiteral("03")).get());

    // Rows for 02 and 03 exist at this point, so empty values show that the loader does not fall
    // back on another branch's row.
    const auto semLinha = dao.Busca(QStringLiteral("01"));
    ASSERT_TRUE(semLinha);
    EXPECT_TRUE(semLinha->GetCodempresaecom().isEmpty());
    EXPECT_TRUE(semLinha->GetCodparaecom().isEmpty());
    EXPECT_EQ(semLinha->GetTipointegracao(), 0);
    EXPECT_TRUE(semLinha->GetFilialsincronizacao().isEmpty());
}

// PARAMENTREGA: every column into its own property; the weekday hours come
// as stored.
TEST_F(ParametrosFaturamento, EntregaCadaColunaEmSuaPropriedade)
{
    TParamentrega paramentrega;
    preencherDistinto(TParamentrega::staticMetaObject, &paramentrega,
                      larguras(conexao.get(), QStringLiteral("PARAMENTREGA")), colunaPropria);
    // An hour without leading zeros, set after the fill. It must come back as it is and not as
    // "07:05".
    paramentrega.SetHorarioiniciosabado(QStringLiteral("7:5"));
    // Not created by this system's schema; added here as the program that
    // owns it adds it.
    banco.executar(QStringLiteral("ALTER TABLE PARAMENTREGA ADD EXIBEPREVENDASEMFINANCEIRO INTEGER"));
    // The seeded row has to go: the loader takes no key, and with two rows it could read the wrong
    // one.
    banco.executar(QStringLiteral("DELETE FROM PARAMENTREGA"));
    auto outra = banco.novaConexao();
    // The INSERT names a column for every property of the class, so it would fail if the extra
    // column had not been added first.
    inserirLinha(outra.get(), QStringLiteral("PARAMENTREGA"), TParamentrega::staticMetaObject, &paramentrega);
    const auto lido = TParamentregaDAO(outra.get()).Busca();
    ASSERT_TRUE(lido);
    // No exceptions are passed, so the added column is compared as well.
    conferirModelo(TParamentrega::staticMetaObject, &paramentrega, lido.get());
    EXPECT_EQ(lido->GetHorarioiniciosabado(), QStringLiteral("7:5"));
}

}  // namespace

}  // namespace teste_params_faturamento_parametros_faturamento_test
