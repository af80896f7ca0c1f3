// The counter-sale parameter tables: PARAPDV (installation), PARAMECF and
// PARAMFE (per branch) and PARAMTROCAS (installation). Loading each row into
// its model, the columns that older databases lack, the writes that PARAPDV
// and PARAMTROCAS have, and PARAMECF's branch rows.
#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/pdv/paramecf.h"
#include "params/pdv/paramfe.h"
#include "params/vendas/paramtrocas.h"
#include "params/pdv/parapdv.h"
#include "support/banco_teste.h"

#include <QMetaProperty>
#include <functional>
#include <gtest/gtest.h>

namespace teste_params_pdv_parametros_pdv_test {

namespace {

// The DAOs under test run on the connection held by the TConexao singleton, while
// esperarLinhasComoModelo and the hand-written SQL use connections taken from banco.
TSQLConnection* conexao()
{
    return TConexao::getInstancia()->GetConexao();
}

// Starting at propertyOffset() leaves out inherited properties, so the list holds what the class
// itself declares, in declaration order. preencherDistintos numbers its values by that order.
QList<QMetaProperty> propriedades(const QMetaObject& classe)
{
    QList<QMetaProperty> lista;
    for (int i = classe.propertyOffset(); i < classe.propertyCount(); ++i)
        lista << classe.property(i);
    return lista;
}

// The model arrives as an untyped pointer, so it must point to an object of the class that
// `classe` describes; nothing here checks it. The lookup is case-sensitive, which is why the
// tables of cases spell names exactly as the model does, for instance "TROCANSUCTFAUTTAR" beside
// "Tipoambrz".
QVariant ler(const QMetaObject& classe, const void* modelo, const char* nome)
{
    const int i = classe.indexOfProperty(nome);
    // This records a failure with the wrong name but does not stop the test.
    EXPECT_GE(i, 0) << nome;
    return classe.property(i).readOnGadget(modelo);
}

// A value of the property's type that differs from the model's starting
// value and, for texts, numbers and dates, from its neighbours' values, so a
// column read into or written from another's property shows.
QVariant valorDistinto(const QMetaProperty& p, int indice, const QVariant& inicial)
{
    // One character is enough to tell columns apart and still fits a one-character column. With 62
    // symbols, index 1 gives "B", 26 gives "a" and 62 wraps round to "A", so two texts are equal
    // only when their indexes lie a multiple of 62 apart.
    static const QString alfabeto =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    switch (p.metaType().id()) {
    case QMetaType::QString:
        return QString(alfabeto.at(indice % alfabeto.size()));
    case QMetaType::Int:
        return 100 + indice;
    case QMetaType::Double:
        // A quarter has an exact binary form, so index 3 gives 3.25 and can be compared with plain
        // equality after the trip through the database.
        return indice + 0.25;
    case QMetaType::Bool:
        // A Boolean has only two values, so the best that can be done is to flip the starting one.
        // Two Booleans that start alike therefore get the same value, and a swap between them
        // would not show.
        return !inicial.toBool();
    case QMetaType::UChar:
        // The cast keeps the variant's type as quint8, as the property has it; a bare 200 would
        // make an int variant.
        return QVariant::fromValue(static_cast<quint8>(200));
    case QMetaType::QDateTime:
        return QDateTime(QDate(2024, 5, 17), QTime(13, 45, 10));
    default:
        // A property of a type not listed above makes the test fail by name instead of passing
        // unchecked. A model that gains such a type needs a case here, and in valorDoCampo if its
        // rows are checked there.
        ADD_FAILURE() << "tipo sem valor de teste: " << p.name();
        return {};
    }
}

// Gives every property of the model (but those in `exceto`) a distinct value.
template <class M>
void preencherDistintos(M& modelo, const QStringList& exceto = {})
{
    // An untouched model supplies the starting values that valorDistinto must move away from.
    const M inicial;
    int indice = 0;
    for (const QMetaProperty& p : propriedades(M::staticMetaObject)) {
        // The index advances before the exclusion test, so leaving a property out does not change
        // the values the others receive.
        ++indice;
        if (exceto.contains(QString::fromLatin1(p.name())))
            continue;
        p.writeOnGadget(&modelo, valorDistinto(p, indice, p.readOnGadget(&inicial)));
    }
}

// Compares property by property with non-fatal checks, so one run names each property that differs
// instead of stopping at the first.
template <class M>
void esperarIguais(const M& esperado, const M& obtido)
{
    for (const QMetaProperty& p : propriedades(M::staticMetaObject))
        EXPECT_EQ(p.readOnGadget(&esperado), p.readOnGadget(&obtido)) << p.name();
}

// The value the column holds, read as the property's type reads it (a
// Boolean is an integer column that holds 1).
QVariant valorDoCampo(TField& campo, const QMetaProperty& p)
{
    // There is no case for quint8 or date properties: a model that has them, such as TParamecf, is
    // compared through its DAO and esperarIguais instead.
    switch (p.metaType().id()) {
    case QMetaType::QString:
        return campo.AsString();
    case QMetaType::Int:
        return campo.AsInteger();
    case QMetaType::Double:
        return campo.AsFloat();
    case QMetaType::Bool:
        return campo.AsInteger() == 1;
    default:
        ADD_FAILURE() << "tipo sem leitura de teste: " << p.name();
        return {};
    }
}

// Checks, for every row the query returns, that each column named like a
// property of the model holds the model's value.
template <class M>
void esperarLinhasComoModelo(const BancoDeTeste& banco, const QString& sql, const M& modelo, int linhas,
                             const QStringList& colunas = {})
{
    // The rows are read on a connection of their own rather than the DAO's. The connection is
    // declared before the query so that the query, which uses it, is destroyed first.
    auto c = banco.novaConexao();
    TSQLQuery q(c.get());
    q.SQL() << sql;
    q.Open();
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        ++n;
        for (const QMetaProperty& p : propriedades(M::staticMetaObject)) {
            const QString nome = QString::fromLatin1(p.name());
            // An empty list means that each property is checked. A filled one limits the check to
            // those names, whatever their case.
            if (!colunas.isEmpty() && !colunas.contains(nome, Qt::CaseInsensitive))
                continue;
            EXPECT_EQ(valorDoCampo(q.FieldByName(nome), p), p.readOnGadget(&modelo)) << p.name() << " linha " << n;
        }
    }
    // Without this count an empty result would pass, since the loop would compare nothing.
    EXPECT_EQ(n, linhas);
}

// Returns the message of the exception the operation throws, or an empty text if it throws none.
// Callers test the message for a prefix, so an operation that wrongly succeeds fails that test
// too. Exceptions not derived from std::exception pass through.
template <class F>
QString mensagemDaFalha(F&& operacao)
{
    try {
        operacao();
    } catch (const std::exception& e) {
        return MensagemDe(e);
    }
    return {};
}

// ---------------------------------------------------------------- PARAPDV

const QStringList kNaoCarregadasParapdv = {
    QStringLiteral("DATAENTREGAPADRAO"), QStringLiteral("SOLICITARSENHAINCLUIRPEDIDO"),
    QStringLiteral("SOLICITARSENHAALTERARPEDIDO"), QStringLiteral("KARDEXMOSTRAPRECOCUSTO"),
    QStringLiteral("KARDEXMOSTRAPRECOVENDA")};

using ParametrosPdvParapdv = TesteComBanco;

// The test inserts nothing: the fixture's database must already hold the PARAPDV row with its
// column defaults.
TEST_F(ParametrosPdvParapdv, BancoNovoTemALinhaComOsPadroes)
{
    const auto p = TParapdvDao(conexao()).Busca();
    ASSERT_NE(p, nullptr);
    const struct {
        const char* propriedade;
        QVariant esperado;
    } casos[] = {
        {"Avisalimcredf10", QString()},
        {"Permiteimpf12", QStringLiteral("S")},
        {"Diassegurancabloqcheque", 0},
        {"Txjurosch", 0.0},
        {"Bloqueiaprodutosavulsos", QStringLiteral("N")},
        {"Incluicomissaorentabilidade", QStringLiteral("S")},
        {"Numerodiasexibicaokardex", 0},
        {"Filtrarvendedoremp", QStringLiteral("S")},
        {"Validareserva", QStringLiteral("S")},
        {"Truncarvalores", QStringLiteral("S")},
        {"Obrigacodautorizacaopdv", QStringLiteral("S")},
        {"Exibetelademedida", QStringLiteral("S")},
        {"Valorptbonus", 0.0},
        {"CamposPesquisa", QString()},
        {"LinkMensagem", QString()},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ler(TParapdv::staticMetaObject, p.get(), caso.propriedade), caso.esperado) << caso.propriedade;
    // This column is not a property of the model, so its default has to be read straight from the
    // table.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DATAENTREGAPADRAO FROM PARAPDV")).toInt(), 1);
}

// Checks a write in two ways. Comparing the raw columns shows that each value went to its own
// column; reading back through the DAO shows that loading agrees. The round trip alone would miss
// two columns swapped in both the write and the read.
TEST_F(ParametrosPdvParapdv, AtualizaGravaCadaColunaNaSuaERelê)
{
    // The values 5 to 9 follow the order of kNaoCarregadasParapdv, which the loop at the end
    // relies on when it expects 5 + i. They also differ from the default of 1 that the previous
    // test finds in DATAENTREGAPADRAO.
    banco.executar(QStringLiteral("UPDATE PARAPDV SET DATAENTREGAPADRAO = 5, SOLICITARSENHAINCLUIRPEDIDO = 6, "
                                  "SOLICITARSENHAALTERARPEDIDO = 7, KARDEXMOSTRAPRECOCUSTO = 8, "
                                  "KARDEXMOSTRAPRECOVENDA = 9"));
    TParapdv modelo;
    preencherDistintos(modelo);
    // These setters must come after preencherDistintos, which would otherwise overwrite them with
    // single letters.
    modelo.SetMensagem(QStringLiteral("Promoção de inverno"));
    modelo.SetLinkMensagem(QStringLiteral("https://exemplo.com.br/promo"));
    // Stored as given: only the consumers decide what "s" means.
    modelo.SetTruncarvalores(QStringLiteral("s"));
    // The repeated piece has 29 characters, so the text is 8700 long and has accents throughout; a
    // truncated or wrongly encoded value would differ on reading.
    modelo.SetCamposPesquisa(QStringLiteral("CODPROD;DESCRIÇÃO;REFERÊNCIA;").repeated(300));

    EXPECT_TRUE(TParapdvDao(conexao()).Atualiza(modelo));

    esperarLinhasComoModelo(banco, QStringLiteral("SELECT * FROM PARAPDV"), modelo, 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT MENSAGEM FROM PARAPDV")).toString(),
              QStringLiteral("Promoção de inverno"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LINKMENSAGEM FROM PARAPDV")).toString(),
              QStringLiteral("https://exemplo.com.br/promo"));
    const auto relido = TParapdvDao(conexao()).Busca();
    ASSERT_NE(relido, nullptr);
    esperarIguais(modelo, *relido);
    EXPECT_EQ(relido->GetTruncarvalores(), QStringLiteral("s"));

    // The update must leave alone the columns the model does not carry. For i = 3 the column is
    // KARDEXMOSTRAPRECOCUSTO and the value expected is still 8.
    for (int i = 0; i < kNaoCarregadasParapdv.size(); ++i) {
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT %1 FROM PARAPDV").arg(kNaoCarregadasParapdv[i])).toInt(), 5 + i)
            << kNaoCarregadasParapdv[i].toStdString();
    }
}

TEST_F(ParametrosPdvParapdv, TabelaVaziaNaoTemModeloEAtualizaNaoCriaLinha)
{
    banco.executar(QStringLiteral("DELETE FROM PARAPDV"));
    TParapdvDao dao(conexao());
    EXPECT_EQ(dao.Busca(), nullptr);

    TParapdv modelo;
    preencherDistintos(modelo);
    // A true result means that the statement ran, not that a row changed: with the table empty,
    // Atualiza succeeds and the count below stays at zero. A caller that needs the row has to use
    // Insere.
    EXPECT_TRUE(dao.Atualiza(modelo));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARAPDV")).toInt(), 0);

    EXPECT_TRUE(dao.Insere(modelo));
    esperarLinhasComoModelo(banco, QStringLiteral("SELECT * FROM PARAPDV"), modelo, 1);
    // The columns the model does not carry take their defaults.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DATAENTREGAPADRAO FROM PARAPDV")).toInt(), 1);
}

TEST_F(ParametrosPdvParapdv, ComDuasLinhasLeAPrimeiraEAtualizaAsDuas)
{
    // A second row can be added because the table takes more than one, and NUMEROMAXIMOITENS = 42
    // marks it.
    banco.executar(QStringLiteral("INSERT INTO PARAPDV (AVISALIMCREDF10, NUMEROMAXIMOITENS) VALUES ('N', 42)"));
    const auto primeira = TParapdvDao(conexao()).Busca();
    ASSERT_NE(primeira, nullptr);
    // Without an ORDER BY the database decides which row comes first, so the expected value is
    // asked of it with FIRST 1 instead of being assumed.
    EXPECT_EQ(primeira->GetNumeromaximoitens(),
              banco.valor(QStringLiteral("SELECT FIRST 1 NUMEROMAXIMOITENS FROM PARAPDV")).toInt());

    TParapdv modelo;
    preencherDistintos(modelo);
    EXPECT_TRUE(TParapdvDao(conexao()).Atualiza(modelo));
    // Atualiza does not single out a row, so both must now hold the model's values.
    esperarLinhasComoModelo(banco, QStringLiteral("SELECT * FROM PARAPDV"), modelo, 2);
}

TEST_F(ParametrosPdvParapdv, NulosLidosComoVazioEZeroVoltamSemNulo)
{
    banco.executar(QStringLiteral("UPDATE PARAPDV SET AVISALIMCREDF10 = NULL, DIASSEGURANCABLOQCHEQUE = NULL, "
                                  "TXJUROSCH = NULL, CAMPOSPESQUISA = NULL"));
    const auto p = TParapdvDao(conexao()).Busca();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetAvisalimcredf10(), QString());
    EXPECT_EQ(p->GetDiassegurancabloqcheque(), 0);
    EXPECT_EQ(p->GetTxjurosch(), 0.0);
    EXPECT_EQ(p->GetCamposPesquisa(), QString());

    // The model has no way to carry a NULL, so merely loading and saving turns NULL columns into
    // empty texts and zeros.
    EXPECT_TRUE(TParapdvDao(conexao()).Atualiza(*p));
    // In SQL a comparison with NULL is not true, so the row is counted only if its columns really
    // hold '' and 0.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARAPDV WHERE AVISALIMCREDF10 = '' "
                                         "AND DIASSEGURANCABLOQCHEQUE = 0 AND TXJUROSCH = 0 "
                                         "AND CAMPOSPESQUISA IS NOT NULL"))
                  .toInt(),
              1);
}

TEST_F(ParametrosPdvParapdv, FalhaDeGravacaoTrazOTextoDoDao)
{
    TParapdv modelo;
    modelo.SetAvisalimcredf10(QStringLiteral("SIM"));  // one character in the table
    TParapdvDao dao(conexao());
    // The lambdas capture by reference and run only inside mensagemDaFalha, so the model and the
    // DAO must outlive the loop. Both DAO methods share one message, which differs in the verb:
    // "inserir" or "atualizar".
    const struct {
        const char* acao;
        std::function<void()> gravar;
    } casos[] = {
        {"inserir", [&] { dao.Insere(modelo); }},
        {"atualizar", [&] { dao.Atualiza(modelo); }},
    };
    for (const auto& caso : casos) {
        const QString prefixo = QStringLiteral("Ocorreu um erro ao tentar %1 os dados da TParapdvDao.\rMotivo: ")
                                    .arg(QLatin1String(caso.acao));
        const QString mensagem = mensagemDaFalha(caso.gravar);
        EXPECT_TRUE(mensagem.startsWith(prefixo)) << mensagem.toStdString();
        // The message must go on after "Motivo: ", so the underlying cause reaches the user along
        // with the DAO's own text.
        EXPECT_GT(mensagem.size(), prefixo.size()) << caso.acao;
    }
    // Still the single original row: the failed insert left nothing behind.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARAPDV")).toInt(), 1);
}

// --------------------------------------------------------------- PARAMECF

const QStringList kColunasNovasParamecf = {
    QStringLiteral("TIPOCONCILIADOR"),          QStringLiteral("Numcredenciamento"),
    QStringLiteral("Tipoambrz"),                QStringLiteral("DescontoISSQN"),
    QStringLiteral("UsaNotaFiscalGoiana"),      QStringLiteral("UsaFechamentoCaixaporEcf"),
    QStringLiteral("Utilizapafecf"),            QStringLiteral("MemoriaFiscalEmArquivo"),
    QStringLiteral("IncluiItensImportacaoPedidos"), QStringLiteral("RecuperaDadosCupons"),
    QStringLiteral("FormaPagtoLiquidacao"),     QStringLiteral("UsaFundoCaixaOperador"),
    QStringLiteral("DESCONSIDERARECEBERLIQUIDADO"), QStringLiteral("InformaCreditoDisponivel"),
    QStringLiteral("UsaIdentificadorCheckout"), QStringLiteral("SolicitaEmailCliente"),
    QStringLiteral("LinhasEntreComprovantesTEF"), QStringLiteral("IMPRESSAOECONOMICATEF"),
    QStringLiteral("TROCANSUCTFAUTTAR"),        QStringLiteral("SINCNFCECONTINGENCIAJAVA"),
    QStringLiteral("Mensagem"),                 QStringLiteral("LinkMensagem")};

// Writes every carried column of the branch's row from the model, with the
// checkout's own kinds: Booleans as 1/0, the conciliator as an integer.
void gravarParamecf(const BancoDeTeste& banco, const TParamecf& modelo)
{
    // The SET list is built from the model's properties, so a new property is covered without
    // changing this function. The branch code is left out because it selects the row.
    QStringList atribuicoes;
    const auto lista = propriedades(TParamecf::staticMetaObject);
    for (const QMetaProperty& p : lista) {
        if (QLatin1String(p.name()) != QLatin1String("Codempresa"))
            atribuicoes << QStringLiteral("%1 = :%1").arg(QLatin1String(p.name()));
    }
    // This is an UPDATE, so the branch's row must already exist; otherwise nothing is written and
    // no error is raised here. The tests call Insere first.
    auto c = banco.novaConexao();
    TSQLQuery q(c.get());
    q.SQL() << QStringLiteral("UPDATE PARAMECF SET ") + atribuicoes.join(QStringLiteral(", "))
                   + QStringLiteral(" WHERE CODEMPRESA = :CODEMPRESA");
    // The loop runs over the whole list, Codempresa included, and that is what fills the WHERE
    // parameter. The names differ in case ("Codempresa" and ":CODEMPRESA"), so the lookup by name
    // has to ignore case.
    for (const QMetaProperty& p : lista) {
        const QVariant v = p.readOnGadget(&modelo);
        TParam& param = q.ParamByName(QString::fromLatin1(p.name()));
        switch (p.metaType().id()) {
        case QMetaType::Bool:
            param.SetAsInteger(v.toBool() ? 1 : 0);
            break;
        case QMetaType::UChar:
            param.SetAsInteger(v.value<quint8>());
            break;
        default:
            param.Value = v;
        }
    }
    q.ExecSQL();
}

using ParametrosPdvParamecf = TesteComBanco;

TEST_F(ParametrosPdvParamecf, FilialSemLinhaNaoTemModeloEPafEhN)
{
    const auto p = TParamecfDao(conexao()).Busca(QStringLiteral("01"));
    EXPECT_EQ(p, nullptr);
    // The static getter takes the model as a pointer and accepts null, so callers can ask about a
    // branch that has no row and get "N".
    EXPECT_EQ(TParamecf::GetUtilizapafecf(p.get()), QStringLiteral("N"));
}

TEST_F(ParametrosPdvParamecf, LinhaInseridaTemOsPadroesDoBanco)
{
    TParamecfDao dao(conexao());
    // Insere receives only the branch code, so the other values checked below come from the column
    // defaults as the DAO loads them. They are not always the model's starting values: Tipoambrz
    // is -1 here but 0 when the column does not exist.
    EXPECT_TRUE(dao.Insere(QStringLiteral("01")));
    const auto p = dao.Busca(QStringLiteral("01"));
    ASSERT_NE(p, nullptr);
    const struct {
        const char* propriedade;
        QVariant esperado;
    } casos[] = {
        {"Codempresa", QStringLiteral("01")},
        {"Usaposto", QString()},
        {"Importapedido", QStringLiteral("S")},
        {"Reimportapedido", QStringLiteral("S")},
        {"Imprimereferencia", QStringLiteral("N")},
        {"Creditotrococheque", QStringLiteral("T")},
        {"Importacomanda", QStringLiteral("N")},
        {"Fontetributoaprox", QStringLiteral("IBPT")},
        {"Intervalosincjava", 3},
        {"Numeroviasrecibo", 0},
        {"Percdescontomaximo", 0.0},
        {"Version_imposto_java", datas::dataZero()},
        {"Tipoambrz", -1},
        {"TROCANSUCTFAUTTAR", -1},
        {"Utilizapafecf", QStringLiteral("N")},
        {"RecuperaDadosCupons", true},
        {"InformaCreditoDisponivel", 1},
        {"UsaFundoCaixaOperador", false},
        {"TIPOCONCILIADOR", QVariant::fromValue(static_cast<quint8>(0))},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ler(TParamecf::staticMetaObject, p.get(), caso.propriedade), caso.esperado) << caso.propriedade;
    EXPECT_EQ(TParamecf::GetUtilizapafecf(p.get()), QStringLiteral("N"));
}

TEST_F(ParametrosPdvParamecf, LeCadaColunaNaSuaPropriedade)
{
    ASSERT_TRUE(TParamecfDao(conexao()).Insere(QStringLiteral("01")));
    TParamecf modelo;
    // The branch code is kept out of the distinct values because it must stay '01' to match the
    // inserted row, both in the UPDATE and in Busca.
    preencherDistintos(modelo, {QStringLiteral("Codempresa")});
    modelo.SetCodempresa(QStringLiteral("01"));
    modelo.SetSenhaproxyws(QStringLiteral("segredo-do-proxy"));
    modelo.SetDadoscupomvinculado(QStringLiteral("Linha 1\r\nLinha 2 – ação"));
    gravarParamecf(banco, modelo);

    const auto p = TParamecfDao(conexao()).Busca(QStringLiteral("01"));
    ASSERT_NE(p, nullptr);
    esperarIguais(modelo, *p);
}

TEST_F(ParametrosPdvParamecf, SoOValor1LigaUmaOpcao)
{
    ASSERT_TRUE(TParamecfDao(conexao()).Insere(QStringLiteral("01")));
    // Covers the values around the only one that counts as on: 2, NULL and -1 must load as false,
    // and 1 as true. A conversion that took any non-zero number as true would fail on 2 and -1.
    banco.executar(QStringLiteral("UPDATE PARAMECF SET RECUPERADADOSCUPONS = 2, USAFUNDOCAIXAOPERADOR = 1, "
                                  "USAIDENTIFICADORCHECKOUT = NULL, SINCNFCECONTINGENCIAJAVA = -1, "
                                  "INFORMACREDITODISPONIVEL = NULL, TIMEOUTCDL = NULL"));
    const auto p = TParamecfDao(conexao()).Busca(QStringLiteral("01"));
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->GetRecuperaDadosCupons());
    EXPECT_TRUE(p->GetUsaFundoCaixaOperador());
    EXPECT_FALSE(p->GetUsaIdentificadorCheckout());
    EXPECT_FALSE(p->GetSINCNFCECONTINGENCIAJAVA());
    // A NULL in a column the database has is 0, not the starting value.
    EXPECT_EQ(p->GetInformaCreditoDisponivel(), 0);
    EXPECT_EQ(p->GetTimeoutcdl(), 0);
}

TEST_F(ParametrosPdvParamecf, BancoSemAsColunasNovasGuardaOsValoresIniciais)
{
    // Drops all the newer columns in a single ALTER TABLE, to imitate a database that predates
    // them. The names are upper-cased because the list spells some as the model does.
    QStringList drops;
    for (const QString& coluna : kColunasNovasParamecf)
        drops << QStringLiteral("DROP ") + coluna.toUpper();
    banco.executar(QStringLiteral("ALTER TABLE PARAMECF ") + drops.join(QStringLiteral(", ")));
    // The row is inserted by hand, with values in two older columns, to show that these still load
    // when the newer ones are gone.
    banco.executar(QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA, USAPOSTO, IMPRIMEREFERENCIA) "
                                  "VALUES ('01', 'S', 'R')"));

    const auto p = TParamecfDao(conexao()).Busca(QStringLiteral("01"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetUsaposto(), QStringLiteral("S"));
    EXPECT_EQ(p->GetImprimereferencia(), QStringLiteral("R"));
    const TParamecf inicial;
    for (const QString& coluna : kColunasNovasParamecf) {
        const QByteArray nome = coluna.toLatin1();
        // Left out of the comparison with the starting values; the value expected of it, "N", is
        // checked by itself at the end.
        if (coluna == QLatin1String("Utilizapafecf"))
            continue;
        EXPECT_EQ(ler(TParamecf::staticMetaObject, p.get(), nome.constData()),
                  ler(TParamecf::staticMetaObject, &inicial, nome.constData()))
            << nome.constData();
    }
    // These literals fix the starting values themselves. The loop above compares two models, so it
    // would not notice if a starting value changed in the class.
    EXPECT_TRUE(p->GetRecuperaDadosCupons());
    EXPECT_EQ(p->GetInformaCreditoDisponivel(), 1);
    EXPECT_EQ(p->GetTipoambrz(), 0);
    EXPECT_EQ(p->GetUtilizapafecf(), QStringLiteral("N"));
}

// USAPOSTO is not in kColunasNovasParamecf, so its absence is not tolerated: loading throws
// instead of falling back to a starting value. The row is inserted so that Busca does not simply
// return null for a branch without one.
TEST_F(ParametrosPdvParamecf, BancoSemUmaColunaAntigaFalhaNaLeitura)
{
    banco.executar(QStringLiteral("ALTER TABLE PARAMECF DROP USAPOSTO"));
    banco.executar(QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA) VALUES ('01')"));
    EXPECT_ANY_THROW(TParamecfDao(conexao()).Busca(QStringLiteral("01")));
}

TEST_F(ParametrosPdvParamecf, InsereEExcluiSoALinhaDaFilial)
{
    TParamecfDao dao(conexao());
    ASSERT_TRUE(dao.Insere(QStringLiteral("01")));
    ASSERT_TRUE(dao.Insere(QStringLiteral("02")));

    // A second row for the same branch is refused, and the DAO wraps the database's error in its
    // own text, here with the verb "gerar".
    const QString falha = mensagemDaFalha([&] { dao.Insere(QStringLiteral("01")); });
    EXPECT_TRUE(falha.startsWith(QStringLiteral("Ocorreu um erro ao tentar gerar os dados da TParamecfDao.\rMotivo: ")))
        << falha.toStdString();

    // Exclui reports whether a row was removed. Branch '03' never existed, and '02' gives true the
    // first time and false the second, without an exception in either case.
    EXPECT_FALSE(dao.Exclui(QStringLiteral("03")));
    EXPECT_TRUE(dao.Exclui(QStringLiteral("02")));
    EXPECT_EQ(dao.Busca(QStringLiteral("02")), nullptr);
    EXPECT_NE(dao.Busca(QStringLiteral("01")), nullptr);
    EXPECT_FALSE(dao.Exclui(QStringLiteral("02")));
}

// ---------------------------------------------------------------- PARAMFE

using ParametrosPdvParamfe = TesteComBanco;

TEST_F(ParametrosPdvParamfe, LeOEquipamentoDaFilial)
{
    EXPECT_EQ(TParamfeDao(conexao()).Busca(QStringLiteral("01")), nullptr);

    TParamfe equipamento;
    // The setters that follow replace the generated letters: the branch code with the one searched
    // for, and the signature with a text of 440 characters that only a long column can hold.
    preencherDistintos(equipamento);
    equipamento.SetCodempresa(QStringLiteral("02"));
    equipamento.SetNumeroserie(QStringLiteral("900123456"));
    equipamento.SetAssinaturacnpjs(QStringLiteral("assinatura ").repeated(40));
    {
        auto c = banco.novaConexao();
        TSQLQuery q(c.get());
        // The parameters are spelled like the model's properties, so the loop below can bind each
        // one by its property name. A property added to TParamfe needs its column and parameter
        // here.
        q.SQL() << QStringLiteral("INSERT INTO PARAMFE (CODEMPRESA, NUMEROSERIE, FABRICANTE, CODATIVACAO, "
                                  "DIRETORIOCFE, LOGOMARCA, ASSINATURACNPJS, DESCINCIDEICMS, DIRETORIOINPUT, "
                                  "DIRETORIOOUTPUT, CHAVEACESSOVALID) VALUES (:Codempresa, :Numeroserie, "
                                  ":Fabricante, :Codativacao, :Diretoriocfe, :Logomarca, :Assinaturacnpjs, "
                                  ":Descincideicms, :Diretorioinput, :Diretoriooutput, :Chaveacessovalid)");
        for (const QMetaProperty& p : propriedades(TParamfe::staticMetaObject))
            q.ParamByName(QString::fromLatin1(p.name())).Value = p.readOnGadget(&equipamento);
        q.ExecSQL();
    }
    // Two rows for branch '01' are accepted by the table, which makes the choice between them part
    // of what is tested.
    banco.executar(QStringLiteral("INSERT INTO PARAMFE (CODEMPRESA, NUMEROSERIE) VALUES ('01', '111')"));
    banco.executar(QStringLiteral("INSERT INTO PARAMFE (CODEMPRESA, NUMEROSERIE) VALUES ('01', '222')"));

    const auto segunda = TParamfeDao(conexao()).Busca(QStringLiteral("02"));
    ASSERT_NE(segunda, nullptr);
    esperarIguais(equipamento, *segunda);

    const auto primeira = TParamfeDao(conexao()).Busca(QStringLiteral("01"));
    ASSERT_NE(primeira, nullptr);
    // As with PARAPDV, the DAO must return the row the database itself gives first, so neither
    // '111' nor '222' is written in as the answer.
    EXPECT_EQ(primeira->GetNumeroserie(),
              banco.valor(QStringLiteral("SELECT FIRST 1 NUMEROSERIE FROM PARAMFE WHERE CODEMPRESA = '01'"))
                  .toString());
    // The short inserts do not mention this column, so the "N" comes from its default.
    EXPECT_EQ(primeira->GetDescincideicms(), QStringLiteral("N"));
}

// ------------------------------------------------------------ PARAMTROCAS

using ParametrosPdvParamtrocas = TesteComBanco;

TEST_F(ParametrosPdvParamtrocas, BancoNovoTemALinhaComOsPadroes)
{
    const auto p = TParamtrocasDao(conexao()).Busca();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetCodoperdoctoident(), QString());
    EXPECT_EQ(p->GetQtdePadraoDiasConsulta(), 10);
    EXPECT_EQ(p->GetQtdePadraoDocumentos(), 10);
    EXPECT_EQ(p->GetMovimentacaodeestoque(), 0);
    EXPECT_FALSE(p->GetPermiteReimpressao());
    EXPECT_TRUE(p->GetCONSIDERAACRESCIMO());
    EXPECT_EQ(p->GetGeracreditofinaltroca(), 1);
    EXPECT_EQ(p->GetMascaraQuant(), QStringLiteral("####0"));
    EXPECT_EQ(p->GetMascaraValor(), QStringLiteral("####0.00"));
}

TEST_F(ParametrosPdvParamtrocas, TabelaVaziaNaoTemModeloNemGanhaLinha)
{
    banco.executar(QStringLiteral("DELETE FROM PARAMTROCAS"));
    TParamtrocasDao dao(conexao());
    const auto p = dao.Busca();
    EXPECT_EQ(p, nullptr);
    // The static getters stand in for a missing row: given null they answer 0, false or an empty
    // text, so callers need no check of their own.
    EXPECT_EQ(TParamtrocas::GetMovimentacaodeestoque(p.get()), 0);
    EXPECT_EQ(TParamtrocas::GetCodoperdoctoident(p.get()), QString());
    EXPECT_FALSE(TParamtrocas::GetPermiteReimpressao(p.get()));
    EXPECT_EQ(TParamtrocas::GetUsuariosPermissaoSemDocOrig(p.get()), QString());
    EXPECT_EQ(TParamtrocas::GetVisualizaPedidosFaturados(p.get()), 0);

    TParamtrocas modelo;
    preencherDistintos(modelo);
    // As with PARAPDV, Grava returns true even though there was no row to update, and it does not
    // create one.
    EXPECT_TRUE(dao.Grava(modelo));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARAMTROCAS")).toInt(), 0);
}

TEST_F(ParametrosPdvParamtrocas, BancoSemAsColunasNovasGuardaOsValoresIniciais)
{
    // Since 30 is not the default of 10, finding it below proves that the row was loaded and not
    // replaced by a model with starting values.
    banco.executar(QStringLiteral("UPDATE PARAMTROCAS SET QTDEPADRAODIASCONSULTA = 30"));
    banco.executar(QStringLiteral("ALTER TABLE PARAMTROCAS DROP VISUALIZAPEDIDOSFATURADOS, DROP GERACREDITOFINALTROCA, "
                                  "DROP ALTERADATADATROCA, DROP ABATERFINANCEIRO, DROP ABATERFINANCEIROCONTACXDEV, "
                                  "DROP ABATERFINANCEIROCONTACXEXC"));
    const auto p = TParamtrocasDao(conexao()).Busca();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetQtdePadraoDiasConsulta(), 30);
    // No credit at the end of an exchange, whatever the column's default.
    EXPECT_EQ(p->GetGeracreditofinaltroca(), 0);
    EXPECT_EQ(p->GetVisualizaPedidosFaturados(), 0);
    EXPECT_EQ(p->GetAlteradatadatroca(), 0);
    EXPECT_EQ(p->GetABATERFINANCEIRO(), 0);
    EXPECT_EQ(p->GetABATERFINANCEIROCONTACXDEV(), QString());
    EXPECT_EQ(p->GetABATERFINANCEIROCONTACXEXC(), QString());
}

TEST_F(ParametrosPdvParamtrocas, SoOValor1LigaAsOpcoes)
{
    const struct {
        int valor;
        bool esperado;
    } casos[] = {{1, true}, {2, false}, {0, false}, {-1, false}};
    // One model is loaded per value. arg() replaces both occurrences of %1, so the two columns
    // always receive the same number.
    for (const auto& caso : casos) {
        banco.executar(QStringLiteral("UPDATE PARAMTROCAS SET CONSIDERAACRESCIMO = %1, PERMITEREIMPRESSAO = %1")
                           .arg(caso.valor));
        const auto p = TParamtrocasDao(conexao()).Busca();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetCONSIDERAACRESCIMO(), caso.esperado) << caso.valor;
        EXPECT_EQ(p->GetPermiteReimpressao(), caso.esperado) << caso.valor;
    }
}

TEST_F(ParametrosPdvParamtrocas, GravaEscreveVinteColunasEmTodasAsLinhas)
{
    // Both rows start with INFORMARVENDEDOR at 1 while the model will carry 0, so a write to that
    // column would show. The second row has masks of its own for the same reason.
    banco.executar(QStringLiteral("UPDATE PARAMTROCAS SET INFORMARVENDEDOR = 1"));
    banco.executar(QStringLiteral("INSERT INTO PARAMTROCAS (MASCARAQUANT, MASCARAVALOR, INFORMARVENDEDOR) "
                                  "VALUES ('#0', '#0.0', 1)"));
    TParamtrocas modelo;
    preencherDistintos(modelo);
    modelo.SetCodoperdoctoident(QStringLiteral("501"));
    modelo.SetUsuariosPermissaoPrecoPromo(QStringLiteral("ANA\\JOÃO\\"));
    modelo.SetMascaraQuant(QStringLiteral("0.000"));
    modelo.SetMascaraValor(QStringLiteral("0.0000"));
    modelo.SetInformarVendedor(0);

    EXPECT_TRUE(TParamtrocasDao(conexao()).Grava(modelo));

    // The list starts from all the properties and loses the three that Grava does not write: the
    // two masks and InformarVendedor.
    QStringList gravadas;
    for (const QMetaProperty& p : propriedades(TParamtrocas::staticMetaObject))
        gravadas << QString::fromLatin1(p.name());
    gravadas.removeAll(QStringLiteral("MascaraQuant"));
    gravadas.removeAll(QStringLiteral("MascaraValor"));
    gravadas.removeAll(QStringLiteral("InformarVendedor"));
    // A property added to the model breaks this count, which forces a decision on whether Grava
    // writes it.
    ASSERT_EQ(gravadas.size(), 20);
    esperarLinhasComoModelo(banco, QStringLiteral("SELECT * FROM PARAMTROCAS"), modelo, 2, gravadas);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARAMTROCAS WHERE INFORMARVENDEDOR = 1")).toInt(), 2);
    // The masks set in the model must not reach the table: each row keeps a mask it had before,
    // '####0' or '#0' for quantities and '####0.00' or '#0.0' for values.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARAMTROCAS WHERE MASCARAQUANT IN ('####0', '#0') "
                                         "AND MASCARAVALOR IN ('####0.00', '#0.0')"))
                  .toInt(),
              2);
    // Booleans go as 1 and 0.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARAMTROCAS WHERE PERMITEREIMPRESSAO = 1 "
                                         "AND CONSIDERAACRESCIMO = 0"))
                  .toInt(),
              2);

    const auto relido = TParamtrocasDao(conexao()).Busca();
    ASSERT_NE(relido, nullptr);
    // In the source each double backslash is a single one, so the stored text ends every name with
    // one backslash, the last included, and all must survive the round trip.
    EXPECT_EQ(relido->GetUsuariosPermissaoPrecoPromo(), QStringLiteral("ANA\\JOÃO\\"));
}

TEST_F(ParametrosPdvParamtrocas, FalhaDeGravacaoTrazOTextoDoDao)
{
    TParamtrocas modelo;
    modelo.SetCodoperdoctoident(QStringLiteral("5012"));  // three characters in the table
    // Grava only updates, so the message carries "atualizar". If nothing were thrown the message
    // would be empty and the prefix check would fail.
    const QString mensagem = mensagemDaFalha([&] { TParamtrocasDao(conexao()).Grava(modelo); });
    EXPECT_TRUE(
        mensagem.startsWith(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParamtrocasDao.\rMotivo: ")))
        << mensagem.toStdString();
}

}  // namespace

}  // namespace teste_params_pdv_parametros_pdv_test
