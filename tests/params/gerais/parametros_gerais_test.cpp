// The installation's single-row parameter tables PARACAD, PARACMP, PARAPAG,
// PARAPESQ and PARANF: loading each row into its model, the columns that
// older databases lack, and writing PARACAD and PARANF back.
#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paracmp.h"
#include "params/faturamento/paranf.h"
#include "params/financeiro/parapag.h"
#include "params/gerais/parapesq.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <QHash>
#include <QMetaProperty>
#include <functional>
#include <gtest/gtest.h>

namespace teste_params_gerais_parametros_gerais_test {

namespace {

// The loops below run over these names. A name added here also needs a branch in carregar, which
// treats whatever it does not recognise as PARANF.
const QStringList kTabelas = {QStringLiteral("PARACAD"), QStringLiteral("PARACMP"), QStringLiteral("PARAPAG"),
                              QStringLiteral("PARAPESQ"), QStringLiteral("PARANF")};

// Asked for anew on each use rather than kept, because destruirInstancia ends the shared instance
// in TearDown and in the middle of one test; a stored pointer would outlive it.
TSQLConnection* conexao()
{
    return TConexao::getInstancia()->GetConexao();
}

// A model as the DAO of its table answered it, read property by property.
struct Modelo {
    // Set even when there is no row, so the property list of the class can be walked without an
    // object.
    const QMetaObject* classe = nullptr;
    std::shared_ptr<void> objeto;  // empty when the DAO answered none

    // The shared_ptr<void> takes over the deleter of the typed unique_ptr, so the object is still
    // destroyed as an M although its type is erased. An empty unique_ptr gives an empty objeto.
    template <class M>
    static Modelo de(std::unique_ptr<M> m)
    {
        return {&M::staticMetaObject, std::shared_ptr<void>(std::move(m))};
    }
    // The lookup is case-sensitive. An unknown name records a failure but does not stop the test,
    // since a function that returns a value cannot use ASSERT; the caller then gets an invalid
    // property.
    QMetaProperty propriedade(const QString& nome) const
    {
        const int i = classe->indexOfProperty(nome.toLatin1().constData());
        EXPECT_GE(i, 0) << nome.toStdString();
        return classe->property(i);
    }
    // Needs a non-empty objeto, so callers assert on it before reading.
    QVariant ler(const QString& nome) const { return propriedade(nome).readOnGadget(objeto.get()); }
    QStringList nomes() const
    {
        QStringList n;
        // Starting at propertyOffset leaves out properties inherited from a base class.
        for (int i = classe->propertyOffset(); i < classe->propertyCount(); ++i)
            n << QString::fromLatin1(classe->property(i).name());
        return n;
    }
};

// Builds a new DAO on the current shared connection for each call, so a load after
// destruirInstancia uses the new connection.
Modelo carregar(const QString& tabela)
{
    if (tabela == QLatin1String("PARACAD"))
        return Modelo::de(TParacadDao(conexao()).Busca());
    if (tabela == QLatin1String("PARACMP"))
        return Modelo::de(TParacmpDao(conexao()).Busca());
    if (tabela == QLatin1String("PARAPAG"))
        return Modelo::de(TParapagDao(conexao()).Busca());
    if (tabela == QLatin1String("PARAPESQ"))
        return Modelo::de(TParapesqDao(conexao()).Busca());
    return Modelo::de(TParanfDao(conexao()).Busca());
}

// The column of a property, as the tables name them.
QString colunaDe(const QString& propriedade)
{
    // Two properties do not match their column by name; the others differ only in case, as in
    // Usarlog and USARLOG. A property whose column has another name needs an entry here, or the
    // SQL built from it names the wrong column.
    if (propriedade == QLatin1String("BloqueiaAlteracaoCNPJCPFCliente"))
        return QStringLiteral("BLOQALTCNPJCPFCLIENTE");
    if (propriedade == QLatin1String("Parcpagariguais"))
        return QStringLiteral("PERMITEPARCELASPAGARDATASIGUAIS");
    return propriedade.toUpper();
}

// The defaults also serve for a name absent from the catalogue, since QHash::value returns a
// default entry: no width limit, and nullable.
struct InfoColuna {
    int largura = 0;  // characters of a text column
    bool aceitaNulo = true;
};

// The table's columns as the catalogue describes them.
QHash<QString, InfoColuna> colunasDe(const BancoDeTeste& banco, const QString& tabela)
{
    auto c = banco.novaConexao();
    TSQLQuery q(c.get());
    // TRIM removes the padding of the catalogue's names so that they match colunaDe. NOT NULL may
    // be declared on the column or on its domain, so both flags are added: 1 + 0 or 0 + 1 means
    // not nullable, and only a sum of 0 accepts NULL.
    q.SQL() << QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME) AS NOME, F.RDB$CHARACTER_LENGTH AS LARGURA, "
        "COALESCE(RF.RDB$NULL_FLAG, 0) + COALESCE(F.RDB$NULL_FLAG, 0) AS NAONULO "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = :TABELA");
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(tabela);
    q.Open();
    QHash<QString, InfoColuna> colunas;
    for (; !q.Eof(); q.Next()) {
        colunas.insert(q.FieldByName(QStringLiteral("NOME")).AsString(),
                       {q.FieldByName(QStringLiteral("LARGURA")).AsInteger(),
                        q.FieldByName(QStringLiteral("NAONULO")).AsInteger() == 0});
    }
    return colunas;
}

// A value for each property that differs from its neighbours' and from the
// table's defaults, and fits the column; Semente gives a second set.
QVariant valorDistinto(const QMetaProperty& p, int indice, int largura, int semente)
{
    // The choice follows the type of the C++ property, not that of the column; the column
    // contributes only its text width.
    switch (p.metaType().id()) {
    case QMetaType::QString: {
        // One-character columns get a letter. Index 3 gives (3 + 7) % 26 = 10, 'K', with seed 1,
        // and (3 + 14) % 26 = 17, 'R', with seed 2. Letters come round again every 26 indexes.
        if (largura == 1)
            return QString(QChar(u'A' + (indice + semente * 7) % 26));
        // An apostrophe in every wider text: values never reach the SQL text.
        const QString texto = QStringLiteral("O'%1é%2").arg(semente).arg(indice);
        // Index 42 with seed 1 gives "O'1é42", which a column of width 5 cuts to "O'1é4". The
        // expected value is cut here, before it is written, so the comparison is with text that
        // fits. Width 0 means no cut.
        return largura > 0 ? texto.left(largura) : texto;
    }
    // Index 5 gives 1105 with seed 1 and 2105 with seed 2, so the two sets stay apart as long as
    // indexes remain below 1000.
    case QMetaType::Int:
        return 100 + indice + semente * 1000;
    // A quarter has an exact binary form, so the value can be compared for equality after the
    // round trip: index 5 with seed 1 is 1005.25.
    case QMetaType::Double:
        return indice + 0.25 + semente * 1000;
    // With only two values to choose from, all bools in a set are alike: true for seed 1, false
    // for seed 2. The load test uses the first and the save test the second.
    case QMetaType::Bool:
        return semente % 2 == 1;
    // Index 5 with seed 1 is 7 March 2021 at 10:30:15. The time of day is not midnight, so losing
    // it would be noticed, and there is no fraction of a second to round.
    case QMetaType::QDateTime:
        return QDateTime(QDate(2021, 3, 1).addDays(indice + semente), QTime(10, 30, 15));
    // A property of a type not handled above fails the test instead of passing unchecked.
    default:
        ADD_FAILURE() << p.name();
        return {};
    }
}

// Values of every property of the class, by property name.
QVariantMap valoresDistintos(const QMetaObject& classe, const QHash<QString, InfoColuna>& colunas, int semente)
{
    QVariantMap valores;
    for (int i = classe.propertyOffset(); i < classe.propertyCount(); ++i) {
        const QMetaProperty p = classe.property(i);
        const QString nome = QString::fromLatin1(p.name());
        // The index passed on is the position in the meta-object, so a value depends on the order
        // in which the class declares its properties. Tests must compare with this map and not
        // with fixed literals.
        valores.insert(nome, valorDistinto(p, i, colunas.value(colunaDe(nome)).largura, semente));
    }
    return valores;
}

// Writes the values straight into every row of the table, as parameters.
void gravarColunas(const BancoDeTeste& banco, const QString& tabela, const QVariantMap& valores)
{
    // The parameter number is the list's size before the append, so the first column gets :P0. The
    // second loop walks the same sorted map and counts from 0 as well, which is what pairs each
    // value with its column.
    QStringList atribuicoes;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        atribuicoes << colunaDe(it.key()) + QStringLiteral(" = :P") + QString::number(atribuicoes.size());
    auto c = banco.novaConexao();
    TSQLQuery q(c.get());
    q.SQL() << QStringLiteral("UPDATE %1 SET %2").arg(tabela, atribuicoes.join(QStringLiteral(", ")));
    int n = 0;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it, ++n) {
        // Bools are sent as 1 or 0, the form conferirColuna expects to find stored.
        const QVariant v = it.value().typeId() == QMetaType::Bool ? QVariant(it.value().toBool() ? 1 : 0) : it.value();
        q.ParamByName(QStringLiteral("P%1").arg(n)).Value = v;
    }
    q.ExecSQL();
}

// The column as stored equals the value the property held.
void conferirColuna(const BancoDeTeste& banco, const QString& tabela, const QString& propriedade,
                    const QVariant& esperado)
{
    // Reads the column by SQL, without the DAO, so an error in the DAO's own mapping cannot hide
    // itself. It reads a single value, so the callers keep one row in the table.
    const QVariant gravado = banco.valor(QStringLiteral("SELECT %1 FROM %2").arg(colunaDe(propriedade), tabela));
    const std::string onde = (tabela + QLatin1Char('.') + propriedade).toStdString();
    switch (esperado.typeId()) {
    case QMetaType::Bool:
        // Compared as trimmed text because a flag may sit in a numeric column or in a character
        // column, where AUDITORIACANCELAMENTO holds '1'.
        EXPECT_EQ(gravado.toString().trimmed(), esperado.toBool() ? QStringLiteral("1") : QStringLiteral("0")) << onde;
        break;
    case QMetaType::Double:
        EXPECT_DOUBLE_EQ(gravado.toDouble(), esperado.toDouble()) << onde;
        break;
    case QMetaType::QDateTime:
        EXPECT_EQ(gravado.toDateTime(), esperado.toDateTime()) << onde;
        break;
    default:
        EXPECT_EQ(gravado.toString(), esperado.toString()) << onde;
    }
}

void conferirModelo(const Modelo& m, const QVariantMap& esperados, const QString& tabela)
{
    // The assertion leaves only this helper, before ler would use a null object; the calling test
    // carries on with its next table.
    ASSERT_TRUE(m.objeto) << tabela.toStdString();
    for (auto it = esperados.cbegin(); it != esperados.cend(); ++it)
        EXPECT_EQ(m.ler(it.key()), it.value()) << (tabela + QLatin1Char('.') + it.key()).toStdString();
}

class ParametrosGerais : public TesteComBanco {
protected:
    // Ends the shared connection after each test, so that the next test does not go on using one
    // opened for this test.
    void TearDown() override { TConexao::destruirInstancia(); }
};

}  // namespace

TEST_F(ParametrosGerais, BancoNovoTemUmaLinhaDePadroesEmCadaTabela)
{
    for (const QString& tabela : kTabelas)
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt(), 1) << tabela.toStdString();

    // One row for each expectation: table, property and the value a newly created database must
    // give. Each table named here must also be in kTabelas.
    const struct {
        const char* tabela;
        const char* propriedade;
        QVariant esperado;
    } padroes[] = {
        {"PARACAD", "Usarlog", QString()},
        {"PARACAD", "Pesqcadprodmantercontexto", QStringLiteral("N")},
        {"PARACAD", "Dadosestatisticosipinfent", QStringLiteral("S")},
        {"PARACAD", "Gravarreceitas", QStringLiteral("C")},
        {"PARACAD", "Gerareceberemprestimo", QStringLiteral("S")},
        {"PARACAD", "Retcustoantnf", 0},
        {"PARACAD", "Portacomunicacao", 587},
        {"PARACAD", "Codmedicoemp", 0.0},
        {"PARACAD", "AuditoriaCancelamento", false},
        {"PARACAD", "BuscaCEPBrasilApi", 1},
        {"PARACAD", "BloqLoginDataSupServ", QStringLiteral("N")},
        {"PARACMP", "Icmscotacaoprod", QStringLiteral("N")},
        {"PARACMP", "UtilizaPrecoCusto", QStringLiteral("N")},
        {"PARACMP", "Taxamesajustepreco", 0.0},
        // 0 blocks a product whose main supplier differs: a row that never
        // set it blocks.
        {"PARACMP", "VALIDAFORNECEDORPRODUTO", 0},
        {"PARAPAG", "Emitereciboliqind", QStringLiteral("N")},
        {"PARAPAG", "Liqchgeracxunico", QStringLiteral("S")},
        {"PARAPAG", "Parcpagariguais", QStringLiteral("N")},
        {"PARAPAG", "Informarhistoricoentdoc", QStringLiteral("S")},
        {"PARAPESQ", "Chave1", QString()},
        {"PARAPESQ", "Precovenda4", QStringLiteral("S")},
        {"PARAPESQ", "ExibeProdBloqDesativado", 1},
        {"PARAPESQ", "EstoqueTotalFiliais", 0},
        {"PARANF", "Permitirdtentdiferentedtmov", QStringLiteral("S")},
        {"PARANF", "Fontetributoaprox", QStringLiteral("IBPT")},
        {"PARANF", "PermiteAlterarTpvCliente", 1},
        {"PARANF", "ExibirItensNfVarPed", 1},
        {"PARANF", "UsaDevolucaoPorItem", false},
        {"PARANF", "DataAlertaIBPT", QDate(1889, 12, 31).startOfDay()},
    };
    // Each table is loaded once and then looked up for its many expectations. A name missing from
    // the hash would yield an empty Modelo, which the assertion below stops before it is read.
    QHash<QString, Modelo> modelos;
    for (const QString& tabela : kTabelas)
        modelos.insert(tabela, carregar(tabela));
    for (const auto& p : padroes) {
        const Modelo& m = modelos[QString::fromLatin1(p.tabela)];
        ASSERT_TRUE(m.objeto) << p.tabela;
        EXPECT_EQ(m.ler(QString::fromLatin1(p.propriedade)), p.esperado) << p.tabela << '.' << p.propriedade;
    }
}

TEST_F(ParametrosGerais, TabelaVaziaNaoDaModelo)
{
    for (const QString& tabela : kTabelas) {
        banco.executar(QStringLiteral("DELETE FROM ") + tabela);
        // The class is still set in this case; only the object is missing, which is how a table
        // with no row differs from a row full of empty values.
        EXPECT_FALSE(carregar(tabela).objeto) << tabela.toStdString();
    }
}

TEST_F(ParametrosGerais, CadaColunaCarregaNaSuaPropriedade)
{
    for (const QString& tabela : kTabelas) {
        // The first load serves only to obtain the class. Seed 1 makes every bool true, and since
        // neighbouring values of the other types differ, a column loaded into the wrong property
        // tends to show.
        const QVariantMap valores = valoresDistintos(*carregar(tabela).classe, colunasDe(banco, tabela), 1);
        gravarColunas(banco, tabela, valores);
        conferirModelo(carregar(tabela), valores, tabela);
    }
}

TEST_F(ParametrosGerais, ColunasNulasCarregamVazias)
{
    for (const QString& tabela : kTabelas) {
        const auto colunas = colunasDe(banco, tabela);
        QStringList nulas;
        // Runs over the catalogue, so columns that no model carries are set to NULL too. NOT NULL
        // columns are left out, because one of them would make the whole UPDATE fail.
        for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
            if (it.value().aceitaNulo)
                nulas << it.key() + QStringLiteral(" = NULL");
        }
        banco.executar(QStringLiteral("UPDATE %1 SET %2").arg(tabela, nulas.join(QStringLiteral(", "))));

        const Modelo m = carregar(tabela);
        ASSERT_TRUE(m.objeto) << tabela.toStdString();
        for (const QString& nome : m.nomes()) {
            // This column kept its value above, so there is no empty value to expect.
            if (!colunas.value(colunaDe(nome)).aceitaNulo)
                continue;
            // QVariant(tipo, nullptr) holds the default value of the property's own type: 0, false
            // or an empty string. Dates are the exception and have their own expected value.
            const QMetaType tipo = m.propriedade(nome).metaType();
            // "No date" is the zero date, never an empty date-time.
            const QVariant vazio =
                tipo.id() == QMetaType::QDateTime ? QVariant(datas::dataZero()) : QVariant(tipo, nullptr);
            EXPECT_EQ(m.ler(nome), vazio) << (tabela + QLatin1Char('.') + nome).toStdString();
        }
    }
}

TEST_F(ParametrosGerais, ParacadEParanfGravamCadaPropriedadeNaSuaColuna)
{
    // Columns the models do not carry keep what they hold.
    banco.executar(QStringLiteral("UPDATE PARACAD SET CODHISTCOMISSD = 'H1', ATUCUSTOTODASFILIAIS = 'S'"));
    banco.executar(QStringLiteral("UPDATE PARANF SET EXIBETELADEMEDIDA = 'N'"));

    for (const QString& tabela : {QStringLiteral("PARACAD"), QStringLiteral("PARANF")}) {
        const Modelo m = carregar(tabela);
        ASSERT_TRUE(m.objeto);
        // Seed 2 gives values unlike those of the load test and turns every bool to false.
        const QVariantMap valores = valoresDistintos(*m.classe, colunasDe(banco, tabela), 2);
        // The properties are set through the meta-object, so one added to either class is covered
        // without changing this test, provided colunaDe can name its column.
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            m.propriedade(it.key()).writeOnGadget(m.objeto.get(), it.value());

        // The cast back from void is valid only because carregar built the object from the same
        // table name; the branch and the type must stay in step.
        if (tabela == QLatin1String("PARACAD"))
            EXPECT_TRUE(TParacadDao(conexao()).Atualizar(*static_cast<TParacad*>(m.objeto.get())));
        else
            EXPECT_TRUE(TParanfDao(conexao()).Atualizar(*static_cast<TParanf*>(m.objeto.get())));

        // Both checks are needed. If saving and loading swapped the same two columns, a reload
        // alone would look right, whereas the raw column shows the swap.
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            conferirColuna(banco, tabela, it.key(), it.value());
        conferirModelo(carregar(tabela), valores, tabela);
    }
    // These columns were given values before the loop, so a save that reset them would be caught
    // here.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODHISTCOMISSD FROM PARACAD")).toString(), QStringLiteral("H1"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ATUCUSTOTODASFILIAIS FROM PARACAD")).toString(), QStringLiteral("S"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT EXIBETELADEMEDIDA FROM PARANF")).toString(), QStringLiteral("N"));
}

TEST_F(ParametrosGerais, ParacadVaziaNaoAtualizaEInsereALinha)
{
    banco.executar(QStringLiteral("DELETE FROM PARACAD"));
    TParacadDao dao(conexao());
    TParacad paracad;
    paracad.SetUsarlog(QStringLiteral("S"));
    paracad.SetAcessacadusuariosomenteservidor(QStringLiteral("S"));
    // Line breaks, accents, a long dash and 200 more characters show whether a long text comes
    // back unchanged, neither cut nor re-encoded.
    const QString assinatura = QStringLiteral("Atenciosamente,\r\nDepartamento de Vendas — Filial São João, ") +
                               QString(200, QLatin1Char('x'));
    paracad.SetAssinaturasmtp(assinatura);

    // With no row to change, Atualizar answers false and does not insert one; adding the row is
    // left to Inserir.
    EXPECT_FALSE(dao.Atualizar(paracad));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARACAD")).toInt(), 0);

    EXPECT_TRUE(dao.Inserir(paracad));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARACAD")).toInt(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ACESSACADUSUARIOSOMENTESERVIDOR FROM PARACAD")).toString(),
              QStringLiteral("S"));
    const auto lida = dao.Busca();
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->GetUsarlog(), QStringLiteral("S"));
    EXPECT_EQ(lida->GetAcessacadusuariosomenteservidor(), QStringLiteral("S"));
    EXPECT_EQ(lida->GetAssinaturasmtp(), assinatura);
    // The test never set this property, so the 1 is a starting value and shows that an inserted
    // row does not simply get zeros.
    EXPECT_EQ(lida->GetBuscaCEPBrasilApi(), 1);
}

TEST_F(ParametrosGerais, ParacadComDuasLinhasLeUmaEAtualizaAmbas)
{
    // A new database already holds one PARACAD row, so this makes two.
    banco.executar(QStringLiteral("INSERT INTO PARACAD (USARLOG) VALUES ('N')"));
    TParacadDao dao(conexao());
    auto paracad = dao.Busca();
    ASSERT_TRUE(paracad);
    paracad->SetUsarlog(QStringLiteral("S"));
    paracad->SetAcessacadusuariosomenteservidor(QStringLiteral("S"));
    // Called without a condition, so the model read from one row is written over both. Which row
    // Busca picked does not matter to the count of 2.
    EXPECT_TRUE(dao.Atualizar(*paracad));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARACAD WHERE USARLOG = 'S' "
                                         "AND ACESSACADUSUARIOSOMENTESERVIDOR = 'S'"))
                  .toInt(),
              2);
}

TEST_F(ParametrosGerais, AuditoriaCancelamentoSoEhVerdadeComUm)
{
    // The stored values are SQL literals with their own quotes, so that NULL can stand in the same
    // list as text. 'S', which means yes in other columns, must read as false here.
    const struct {
        const char* gravado;
        bool esperado;
    } casos[] = {{"'1'", true}, {"'0'", false}, {"'S'", false}, {"' '", false}, {"NULL", false}};
    for (const auto& c : casos) {
        banco.executar(QStringLiteral("UPDATE PARACAD SET AUDITORIACANCELAMENTO = %1").arg(QLatin1String(c.gravado)));
        const auto paracad = TParacadDao(conexao()).Busca();
        ASSERT_TRUE(paracad);
        EXPECT_EQ(paracad->GetAuditoriaCancelamento(), c.esperado) << c.gravado;
    }

    // The loop ends with the column at NULL, so the '1' found afterwards can only come from this
    // save.
    TParacad paracad;
    paracad.SetAuditoriaCancelamento(true);
    EXPECT_TRUE(TParacadDao(conexao()).Atualizar(paracad));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT AUDITORIACANCELAMENTO FROM PARACAD")).toString(), QStringLiteral("1"));
}

TEST_F(ParametrosGerais, ParacadSemAsColunasNovasCarregaOsValoresIniciaisMasNaoGrava)
{
    // For each column the value read while it exists differs from the one expected once it is
    // gone, otherwise the two cases could not be told apart. BUSCACEPBRASILAPI, for example,
    // stores 0 because its absence must read as 1.
    const struct {
        const char* coluna;
        const char* propriedade;
        const char* gravado;
        QVariant comColuna;
        QVariant semColuna;
    } opcionais[] = {
        {"CLIENTEUTILIZAENDERECOUNICO", "ClienteUtilizaEnderecoUnico", "1", 1, 0},
        {"ICMSPFFORAUFPRODSTENT", "ICMSPFForaUFProdSTEnt", "1", 1, 0},
        {"EXIBEPRECOCUSTOULTIMASENTRADAS", "ExibePrecoCustoUltimasEntradas", "1", true, false},
        {"AUDITORIACANCELAMENTO", "AuditoriaCancelamento", "'1'", true, false},
        {"BLOQALTCNPJCPFCLIENTE", "BloqueiaAlteracaoCNPJCPFCliente", "1", true, false},
        {"USAINTEGRACAOCOMCATALOGODIGITAL", "UsaIntegracaoComCatalogoDigital", "1", 1, 0},
        {"BUSCACEPBRASILAPI", "BuscaCEPBrasilApi", "0", 0, 1},
        {"BLOQLOGINDATASUPSERV", "BloqLoginDataSupServ", "'S'", QStringLiteral("S"), QString()},
        {"ATUALIZAMVGERALINVENTA", "AtualizaMVGeralInventa", "1", 1, 0},
    };
    QStringList atribuicoes;
    QStringList remocoes;
    for (const auto& o : opcionais) {
        atribuicoes << QStringLiteral("%1 = %2").arg(QLatin1String(o.coluna), QLatin1String(o.gravado));
        remocoes << QStringLiteral("DROP %1").arg(QLatin1String(o.coluna));
    }
    banco.executar(QStringLiteral("UPDATE PARACAD SET USARLOG = 'S', ") + atribuicoes.join(QStringLiteral(", ")));

    Modelo m = Modelo::de(TParacadDao(conexao()).Busca());
    ASSERT_TRUE(m.objeto);
    for (const auto& o : opcionais)
        EXPECT_EQ(m.ler(QString::fromLatin1(o.propriedade)), o.comColuna) << o.propriedade;

    // An older database: none of the nine columns.
    TConexao::destruirInstancia();
    // The shared connection was ended just before, so the table changes while the test holds none
    // open, and the DAO below gets a connection that has only seen the reduced table.
    banco.executar(QStringLiteral("ALTER TABLE PARACAD ") + remocoes.join(QStringLiteral(", ")));
    TParacadDao dao(conexao());
    m = Modelo::de(dao.Busca());
    ASSERT_TRUE(m.objeto);
    // A column that remains must still load its stored value; the nine absences affect only their
    // own properties.
    EXPECT_EQ(m.ler(QStringLiteral("Usarlog")), QStringLiteral("S"));
    for (const auto& o : opcionais)
        EXPECT_EQ(m.ler(QString::fromLatin1(o.propriedade)), o.semColuna) << o.propriedade;

    // The writes name every column, so they fail there.
    const auto& paracad = *static_cast<TParacad*>(m.objeto.get());
    EXPECT_TRUE(falha([&] { dao.Atualizar(paracad); })
                    .startsWith(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParacadDao.\r"
                                               "Motivo: ")));
    EXPECT_TRUE(falha([&] { dao.Inserir(paracad); })
                    .startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParacadDao.\r"
                                               "Motivo: ")));
    // The failed insert must not leave a second row behind.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARACAD")).toInt(), 1);
}

TEST_F(ParametrosGerais, SemUmaColunaObrigatoriaALeituraFalha)
{
    const struct {
        const char* tabela;
        const char* coluna;
    } casos[] = {
        {"PARACAD", "USARLOG"},
        {"PARACMP", "VALIDAFORNECEDORPRODUTO"},
        {"PARAPAG", "PERMITEPARCELASPAGARDATASIGUAIS"},
        {"PARAPESQ", "ESTOQUETOTALFILIAIS"},
    };
    // All the drops come before the first use of the shared connection. The tables are read
    // independently, so one missing column in each gives four separate cases.
    for (const auto& c : casos)
        banco.executar(QStringLiteral("ALTER TABLE %1 DROP %2").arg(QLatin1String(c.tabela), QLatin1String(c.coluna)));
    // An empty text from falha counts as no failure. PARANF is not in the list because it loads
    // even without a column, as the next test shows.
    for (const auto& c : casos)
        EXPECT_FALSE(falha([&] { carregar(QString::fromLatin1(c.tabela)); }).isEmpty()) << c.tabela;
}

TEST_F(ParametrosGerais, ParanfSemUmaColunaCarregaMasNaoAtualiza)
{
    banco.executar(QStringLiteral("ALTER TABLE PARANF DROP ENVXML_EMAILDESTINATARIOS"));
    banco.executar(QStringLiteral("UPDATE PARANF SET PADRAOEMAIL = 'MODELO1'"));
    TParanfDao dao(conexao());
    const auto paranf = dao.Busca();
    ASSERT_TRUE(paranf);
    EXPECT_EQ(paranf->GetPadraoEmail(), QStringLiteral("MODELO1"));
    // The dropped column leaves its property empty while PADRAOEMAIL still loads, so reading
    // tolerates the gap; the update below fails as a whole.
    EXPECT_EQ(paranf->GetEnvXML_EmailDestinatarios(), QString());
    EXPECT_TRUE(falha([&] { dao.Atualizar(*paranf); })
                    .startsWith(QStringLiteral("Não foi possível atualizar o registro na tabela PARANF. ")));
}

TEST_F(ParametrosGerais, ParanfSemDataDeAlertaGravaNuloEACondicaoEscolheAsLinhas)
{
    // Prepares two rows told apart by PADRAOEMAIL: 'A' without an alert date and 'B' with one.
    banco.executar(QStringLiteral("UPDATE PARANF SET DATAALERTAIBPT = NULL, PADRAOEMAIL = 'A'"));
    banco.executar(QStringLiteral("INSERT INTO PARANF (PADRAOEMAIL, DATAALERTAIBPT) VALUES ('B', '2024-02-01')"));
    TParanfDao dao(conexao());

    const auto segunda = dao.Busca(TCondicaoSQL(QStringLiteral("PADRAOEMAIL = :PADRAO"),
                                                {{QStringLiteral("PADRAO"), QStringLiteral("B")}}));
    ASSERT_TRUE(segunda);
    EXPECT_EQ(segunda->GetDataAlertaIBPT(), QDate(2024, 2, 1).startOfDay());
    // A condition that matches no row gives an empty pointer, just like an empty table.
    EXPECT_FALSE(dao.Busca(TCondicaoSQL(QStringLiteral("PADRAOEMAIL = :PADRAO"),
                                        {{QStringLiteral("PADRAO"), QStringLiteral("C")}})));

    auto paranf = dao.Busca(TCondicaoSQL(QStringLiteral("PADRAOEMAIL = :PADRAO"),
                                         {{QStringLiteral("PADRAO"), QStringLiteral("A")}}));
    ASSERT_TRUE(paranf);
    // A NULL date is read as the zero date, and the saves below must turn it back into NULL.
    EXPECT_EQ(paranf->GetDataAlertaIBPT(), datas::dataZero());

    // With a condition only the matching row changes.
    paranf->SetAlertaIBPT(true);
    EXPECT_TRUE(dao.Atualizar(*paranf, TCondicaoSQL(QStringLiteral("PADRAOEMAIL = :PADRAO"),
                                                    {{QStringLiteral("PADRAO"), QStringLiteral("A")}})));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ALERTAIBPT FROM PARANF WHERE PADRAOEMAIL = 'A'")).toInt(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ALERTAIBPT FROM PARANF WHERE PADRAOEMAIL = 'B'")).toInt(), 0);
    // Row 'A' is still NULL after its save and row 'B' keeps its date, hence one.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARANF WHERE DATAALERTAIBPT IS NULL")).toInt(), 1);

    // With none, every row is written: the zero date as NULL, not as the
    // column's default.
    EXPECT_TRUE(dao.Atualizar(*paranf));
    // The whole model is written, PADRAOEMAIL included, so the former 'B' row now also holds 'A',
    // a NULL date and the alert flag, and the count is 2.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARANF WHERE DATAALERTAIBPT IS NULL "
                                         "AND PADRAOEMAIL = 'A' AND ALERTAIBPT = 1"))
                  .toInt(),
              2);
}

}  // namespace teste_params_gerais_parametros_gerais_test
