// The per-branch settings of the sales documents and the electronic invoices:
// PARAMDAV with the tables hung on it (DAV payment forms and lists, the DAV
// scale, profitability, cash-on-delivery terms, checkout scale), PARANFE,
// PARANFCE and PARANFSE. Every column is loaded into its property; the newer
// columns only when the database has them; a missing branch, blank codes,
// flags that switch on only at 1, the contingency switch and the city-hall
// identifier.
#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/dav/col_modelorelatoriodav.h"
#include "params/gerais/col_ordempesquisaproduto.h"
#include "params/dav/col_prazoscontraentrega.h"
#include "params/dav/col_usuarioalteraprecodav.h"
#include "params/pdv/configbalanca.h"
#include "params/dav/formapagtodav.h"
#include "params/dav/formapgtoavistanodav.h"
#include "params/dav/parambalancadav.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfce.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/vendas/pararentabilidade.h"
#include "params/dav/tipodoctocontasreceberdav.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <QDateTime>
#include <QHash>
#include <QMetaEnum>
#include <QMetaProperty>
#include <functional>
#include <gtest/gtest.h>

namespace teste_params_dav_parametros_documentos_test {

namespace {

// The loaders below call this inside their lambdas, so the connection is looked up at each load
// and the static table of loaders holds none of its own.
TSQLConnection* conexao()
{
    return TConexao::getInstancia()->GetConexao();
}

// A model as its DAO answered it, read property by property; `objeto` is
// empty when the DAO answered none.
struct Modelo {
    // Set even when the DAO answered nothing. verificarLinha depends on that: it takes the
    // property list from a load made before the table has its row.
    const QMetaObject* classe = nullptr;
    // The type is erased, but the shared_ptr keeps the deleter of the real model, so destroying it
    // through void still runs the right destructor.
    std::shared_ptr<void> objeto;

    template <class M>
    static Modelo de(std::unique_ptr<M> m)
    {
        // A null unique_ptr turns into an empty shared_ptr, so a DAO that found no row needs no
        // branch here. Callers test `objeto` before they read.
        return {&M::staticMetaObject, std::shared_ptr<void>(std::move(m))};
    }
    // The first item of a list, kept alive with its list.
    template <class L>
    static Modelo primeiroDe(std::unique_ptr<L> lista)
    {
        using M = std::remove_pointer_t<decltype(lista->GetItem(0))>;
        // M comes from decltype, which does not evaluate GetItem, so the class is known even for a
        // null list and the result can still describe its properties.
        if (!lista)
            return {&M::staticMetaObject, nullptr};
        // The list moves into a shared_ptr because its item is only borrowed: the pointer from
        // GetItem(0) must not outlive the list.
        std::shared_ptr<L> dono(std::move(lista));
        // This is the aliasing constructor: it points at the first item but counts references on
        // the list. Owning the item pointer directly would bring a second owner for an object the
        // list already holds.
        return {&M::staticMetaObject, std::shared_ptr<void>(dono, dono->GetItem(0))};
    }
    // `objeto` must be non-null and of the class in `classe`, since the read goes through an
    // untyped pointer. The tests assert on it or compare against a loaded row first.
    QVariant ler(const QMetaProperty& p) const { return p.readOnGadget(objeto.get()); }
    // The name must match the declared property exactly, case included, as in "Codempresa";
    // indexOfProperty answers -1 for any other spelling. The catalogue's upper-case names
    // therefore do not work here.
    QVariant ler(const char* nome) const { return ler(classe->property(classe->indexOfProperty(nome))); }
};

// Each table with the load its DAO makes of branch "01" (PARARENTABILIDADE:
// the installation's first row).
const QHash<QString, std::function<Modelo()>>& carregadores()
{
    // Built once, on the first call. The keys are also the table names put into the SQL, so they
    // must be spelled as the catalogue has them. QHash gives no fixed order, so tests that walk it
    // must not count on one table coming before another.
    static const QHash<QString, std::function<Modelo()>> c = {
        {QStringLiteral("PARAMDAV"), [] { return Modelo::de(TParamdavDao(conexao()).BuscaPorEmpresa("01")); }},
        {QStringLiteral("PARANFE"), [] { return Modelo::de(TParanfeDao(conexao()).Busca("01")); }},
        {QStringLiteral("PARANFCE"), [] { return Modelo::de(TParanfceDao(conexao()).Busca("01")); }},
        {QStringLiteral("PARANFSE"), [] { return Modelo::de(TParanfseDao(conexao()).Busca("01")); }},
        {QStringLiteral("FORMAPAGTODAV"),
         [] { return Modelo::de(TFormapagtodavDaoImpl(conexao()).BuscaPorEmpresa("01")); }},
        {QStringLiteral("FORMAPGTOAVISTANODAV"),
         [] { return Modelo::de(TFormapgtoavistanodavDao(conexao()).BuscaPorEmpresa("01")); }},
        {QStringLiteral("TIPODOCTOCONTASRECEBERDAV"),
         [] { return Modelo::de(TTipodoctocontasreceberdavDao(conexao()).BuscaPorEmpresa("01")); }},
        {QStringLiteral("PARAMBALANCADAV"),
         [] { return Modelo::de(TParambalancadavDao(conexao()).BuscaPorEmpresa("01")); }},
        {QStringLiteral("MODELORELATORIODAV"),
         [] { return Modelo::primeiroDe(TModelorelatoriodavDaoImpl(conexao()).BuscaPorEmpresa("01")); }},
        {QStringLiteral("USUARIOALTERAPRECODAV"),
         [] { return Modelo::primeiroDe(TUsuarioalteraprecodavDaoImpl(conexao()).BuscaPorEmpresa("01")); }},
        {QStringLiteral("ORDEMPESQUISAPRODUTO"),
         [] { return Modelo::primeiroDe(TOrdempesquisaprodutoDaoImpl(conexao()).BuscaPorEmpresa("01")); }},
        {QStringLiteral("PRAZOSCONTRAENTREGA"),
         [] { return Modelo::primeiroDe(TPrazoscontraentregaDao(conexao()).BuscaPorEmpresa("01")); }},
        {QStringLiteral("PARARENTABILIDADE"), [] { return Modelo::de(TPararentabilidadeDao(conexao()).Busca({})); }},
        {QStringLiteral("CONFIGBALANCA"),
         [] { return Modelo::de(TConfigBalancaDAO(conexao()).BuscaPorEmpresa("01")); }},
    };
    return c;
}

// A column as the catalogue of the test database gives it.
struct Coluna {
    int tipo = 0;     // RDB$FIELD_TYPE: 7/8/16 integers, 27 double, 35 timestamp, 14 char, 37 varchar, 261 blob
    int tamanho = 0;  // characters of a text column
};

// The expectations are derived from two sources, the columns in the catalogue and the properties
// in the model's meta-object. A property added to a model is thus checked with no list to extend
// here, and it fails if its table has no such column.
class ParametrosDocumentos : public TesteComBanco {
protected:
    QHash<QString, Coluna> colunas(const QString& tabela) const
    {
        // Declared before the query, so the query is destroyed first, while its connection still
        // exists.
        auto c = banco.novaConexao();
        TSQLQuery q(c.get());
        // TRIM is needed because the catalogue pads names with blanks, and a padded key would
        // never match a property name. The join goes through RDB$FIELD_SOURCE because type and
        // length belong to the column's domain, which Firebird creates even for a column declared
        // without one.
        q.SQL() << QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) NOME, F.RDB$FIELD_TYPE TIPO, "
                                  "F.RDB$CHARACTER_LENGTH TAMANHO FROM RDB$RELATION_FIELDS RF "
                                  "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                  "WHERE RF.RDB$RELATION_NAME = :TABELA");
        // The catalogue keeps unquoted names in upper case, so a table name in lower case would
        // find no columns and give an empty hash.
        q.ParamByName(QStringLiteral("TABELA")).SetAsString(tabela);
        QHash<QString, Coluna> r;
        for (q.Open(); !q.Eof(); q.Next())
            r.insert(q.FieldByName("NOME").AsString(),
                     {q.FieldByName("TIPO").AsInteger(), q.FieldByName("TAMANHO").AsInteger()});
        return r;
    }

    // At least one name is required: an empty list would leave an ALTER TABLE without an action.
    // verificarLinha checks for that before calling.
    void tirarColunas(const QString& tabela, const QStringList& nomes) const
    {
        QStringList drops;
        for (const QString& n : nomes)
            drops << QStringLiteral("DROP ") + n;
        // One statement drops the whole group. For TIMEOUT and ENVIACODIGOCNAE of PARANFSE it
        // reads ALTER TABLE PARANFSE DROP TIMEOUT, DROP ENVIACODIGOCNAE.
        banco.executar(QStringLiteral("ALTER TABLE %1 %2").arg(tabela, drops.join(QStringLiteral(", "))));
    }

    // Writes one row of branch "01" to the table with a value of its own in
    // every column that a property of the model names, and answers what each
    // property must read back: text as written (CHAR columns padded),
    // numbers, date-times, flags and enumerations switched on (1, or the
    // member name of ordinal 1 in a text column).
    QHash<QString, QVariant> escreverLinha(const QString& tabela, const QMetaObject* classe) const
    {
        // Read at each call, so columns dropped earlier in the same test are no longer in it and
        // the INSERT does not name them.
        const QHash<QString, Coluna> cols = colunas(tabela);
        QHash<QString, QVariant> esperado;
        QStringList nomes;
        QList<QVariant> valores;
        for (int i = 0; i < classe->propertyCount(); ++i) {
            const QMetaProperty p = classe->property(i);
            // Properties are declared in mixed case and the catalogue is in upper case. The
            // upper-case name is the common key for the column, the parameter and the expected
            // value.
            const QString nome = QString::fromLatin1(p.name()).toUpper();
            // A property without a column is only skipped here. verificarLinha reports it later,
            // because its name is then absent from the expected values.
            if (!cols.contains(nome))
                continue;
            const Coluna c = cols.value(nome);
            // `v` is what goes into the column and `e` what the property must answer. They differ
            // for flags, for enumerations kept as text and for padded CHAR columns.
            QVariant v;
            QVariant e;
            // The key has to be "01", the branch that the loaders ask for; a generated text would
            // leave the row unfound.
            if (nome == QLatin1String("CODEMPRESA")) {
                v = e = QStringLiteral("01");
            } else if (c.tipo == 7 || c.tipo == 8 || c.tipo == 16) {
                // Flags and enumerations get 1, the value that switches a flag on and is a valid
                // ordinal. Other integers get 100 plus the property's index, so the property at
                // index 7 expects 107, and two columns read into each other's properties are
                // noticed.
                v = (p.metaType().id() == QMetaType::Bool || p.isEnumType()) ? 1 : 100 + i;
                // A bool property answers a bool QVariant, so the number 1 has to be expected as
                // true. An enumeration stays at 1 because the reader's side is converted to int
                // before the comparison.
                e = p.metaType().id() == QMetaType::Bool ? QVariant(true) : v;
            } else if (c.tipo == 27) {
                // A quarter has an exact binary form, so the value survives the round trip and can
                // be compared with plain equality.
                v = e = i + 0.25;
            } else if (c.tipo == 35) {
                // Each property gets a day of its own: index 3 gives 4 March 2024 at 10:20:30. The
                // time is there so that a reader that drops it fails, and whole seconds avoid
                // differences in fractions.
                v = e = QDateTime(QDate(2024, 3, 1).addDays(i), QTime(10, 20, 30));
            } else if (p.isEnumType()) {
                // key(1) is the member declared second, while the expected value is the number 1.
                // The two agree only for enumerations whose second member has the value 1.
                v = QString::fromLatin1(p.enumerator().key(1));
                e = 1;
            } else {
                // The digit of the index goes first so that it survives the cut to the column's
                // length. At index 12, a column PORTA of three characters would get "2PO", and one
                // of a single character "2". Blobs have no such length and get a longer text
                // uncut.
                const QString texto = c.tipo == 261 ? QStringLiteral("texto de %1").arg(nome)
                                                    : (QStringLiteral("%1").arg(i % 10) + nome).left(c.tamanho);
                v = texto;
                // Firebird fills a CHAR column with blanks up to its declared length, and the
                // property is expected to keep them: "2PO" in a CHAR(5) reads back with two blanks
                // at the end.
                e = c.tipo == 14 ? texto.leftJustified(c.tamanho, QLatin1Char(' ')) : texto;
            }
            // `nomes` and `valores` run in parallel, and the binding loop below pairs them by
            // index. Both must grow together.
            nomes << nome;
            valores << v;
            esperado.insert(nome, e);
        }
        QStringList marcas;
        // Each parameter has the name of its column, which lets the loop below find it again by
        // that name.
        for (const QString& n : nomes)
            marcas << QLatin1Char(':') + n;
        auto con = banco.novaConexao();
        TSQLQuery q(con.get());
        q.SQL() << QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(tabela, nomes.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
        for (qsizetype i = 0; i < nomes.size(); ++i) {
            // The type held by the QVariant picks the setter. The last branch takes whatever is
            // not text, int or double as a date-time, so a new kind of value needs its own branch
            // before it.
            TParam& par = q.ParamByName(nomes[i]);
            const QVariant& v = valores[i];
            if (v.typeId() == QMetaType::QString)
                par.SetAsString(v.toString());
            else if (v.typeId() == QMetaType::Int)
                par.SetAsInteger(v.toInt());
            else if (v.typeId() == QMetaType::Double)
                par.SetAsFloat(v.toDouble());
            else
                par.SetAsDateTime(v.toDateTime());
        }
        q.ExecSQL();
        return esperado;
    }

    // Writes the row, loads it and compares every property: what was written
    // for the columns the table has, the value of a newly built model for
    // the columns in Ausentes (dropped before the load).
    void verificarLinha(const QString& tabela, const QStringList& ausentes = {})
    {
        // One test walks many tables, so the trace puts the table's name into each failure
        // message.
        SCOPED_TRACE(tabela.toStdString());
        // This table has no branch to select by and its loader reads the first row. The row that
        // comes with the database would compete with the one written here.
        if (tabela == QLatin1String("PARARENTABILIDADE"))
            banco.executar(QStringLiteral("DELETE FROM PARARENTABILIDADE"));
        // Loaded only for its class; whether a row was found does not matter yet. `tabela` must be
        // a key of carregadores(), because value() answers an empty function for any other name
        // and calling that throws.
        const Modelo vazio = carregadores().value(tabela)();
        const QHash<QString, QVariant> esperado = escreverLinha(tabela, vazio.classe);
        // The row is written while the table is still whole, so the dropped columns did hold
        // values that differ from the start values. What the model shows afterwards can only come
        // from its own construction.
        if (!ausentes.isEmpty())
            tirarColunas(tabela, ausentes);
        const Modelo m = carregadores().value(tabela)();
        ASSERT_TRUE(m.objeto);
        const QMetaType tipo = m.classe->metaType();
        // Only the meta-object is known here, so the reference model is created through its
        // meta-type, which needs a default constructor. The deleter captures the meta-type because
        // a void pointer alone could not be destroyed properly.
        std::shared_ptr<void> novo(tipo.create(), [tipo](void* o) { tipo.destroy(o); });
        for (int i = 0; i < m.classe->propertyCount(); ++i) {
            const QMetaProperty p = m.classe->property(i);
            const QString nome = QString::fromLatin1(p.name()).toUpper();
            QVariant lido = m.ler(p);
            // An enumeration comes as a QVariant of its own type, while the expected value is an
            // int. Both sides have to be ints to compare equal.
            if (p.isEnumType())
                lido = lido.toInt();
            // The names in `ausentes` must be written in upper case, since they are compared with
            // the upper-case property name.
            if (ausentes.contains(nome)) {
                QVariant inicial = p.readOnGadget(novo.get());
                if (p.isEnumType())
                    inicial = inicial.toInt();
                EXPECT_EQ(lido, inicial) << nome.toStdString();
            } else {
                // This catches a property that no column feeds, which would otherwise go
                // unchecked. A failed ASSERT leaves only this helper, so the calling loop still
                // goes on to its next table.
                ASSERT_TRUE(esperado.contains(nome)) << nome.toStdString() << ": coluna ausente da tabela";
                EXPECT_EQ(lido, esperado.value(nome)) << nome.toStdString();
            }
        }
    }
};

// ---- every column into its property ------------------------------------------------

TEST_F(ParametrosDocumentos, CadaColunaChegaASuaPropriedade)
{
    // The keyless profitability table starts with the builder's row; every
    // other table is empty in a new database.
    for (auto it = carregadores().begin(); it != carregadores().end(); ++it)
        verificarLinha(it.key());
}

// For each table two things must hold once the columns are gone: the remaining ones still load as
// written, and the dropped ones show the model's start values. The rows and the shortened tables
// stay in place and serve the explicit checks at the end.
TEST_F(ParametrosDocumentos, ColunasNovasSoSaoLidasQuandoOBancoAsTem)
{
    const QList<QPair<QString, QStringList>> casos = {
        {QStringLiteral("PARANFE"),
         {"IMPRIMETOTALITEMPAISAGEMDESC", "IMPRIME_ENDERECO_ENTREGA", "PNL_NF_PERMITE_PRE_ENTRADA",
          "PNL_NF_ATUALIZACAO_AUTOMATICA", "PNL_NF_TIPODOC", "PNL_NF_CONTACXA", "PNL_NF_ULTIMA_CONSULTA",
          "PNL_NF_CONSUMO_INDEVIDO", "PNL_NF_OCULTA_NFS_CANCELADAS", "PNL_NF_ULTNSU_CONSUMOINDEVIDO",
          "PNL_NF_CODOPER_ESTADUAL", "PNL_NF_CODOPER_INTERESTADUAL", "PNL_NF_OCULTA_NFS_TRANSPORTE",
          "PNL_NF_ULTNSU_DISPONIVELSEFAZ", "PNL_NF_OCULTA_NFS_DESCONHOPER"}},
        {QStringLiteral("PARANFCE"),
         {"GERARGRUPOCOMBUSTIVEL", "ENDERECOAPI", "PERMITECONTINGENCIA", "EXIBEDESCONTOITENS",
          "USAENDENTREGAVENDADOMICILIO", "ACEITAPAGAMENTOPIX", "TIPOLANCBANCARIO", "IMPRIMECOMPROVANTECARTDIGITAL",
          "NUMEROVIASCARTDIGITAL", "INFORMA_PRECO_MANUAL_CHECKOUT", "CODOPER_PAGTO_ELETRONICO",
          "CODAJUSTE_PAGTO_ELETRONICO", "CODPROD_PAGTO_ELETRONICO", "CODBARRVENDINC"}},
        {QStringLiteral("PARANFSE"),
         {"TIMEOUT", "USAARREDONDAMENTOABNT", "USAMODOASSINCRONO", "ENVIACODIGOCNAE", "ALIQISSPREFEITURA",
          "USUARIOPREFEITURA", "SENHAPREFEITURA"}},
        {QStringLiteral("FORMAPAGTODAV"), {"CARTEIRADIGITAL"}},
        // Filled only from a database that has such columns.
        {QStringLiteral("PARAMDAV"),
         {"DESTACAPRODSEMESTOQUE", "DATAULTIMALIBDOCTOSEXPIRADOS", "IMPRESSAODOCAUTORIZADO"}},
    };
    for (const auto& [tabela, ausentes] : casos)
        verificarLinha(tabela, ausentes);

    // The start values that an older database leaves, spelled out.
    const auto nfce = TParanfceDao(conexao()).Busca("01");
    // These two are start values of the model. The second differs from the database: with the
    // column present a new row gives EXIBEDESCONTOITENS as false, as LinhaNovaTrazOsPadroesDoBanco
    // shows, while without the column the model stays at true.
    EXPECT_EQ(nfce->GetPERMITECONTINGENCIA(), 1);
    EXPECT_TRUE(nfce->GetEXIBEDESCONTOITENS());
    EXPECT_FALSE(nfce->GetUSAENDENTREGAVENDADOMICILIO());
    const auto nfse = TParanfseDao(conexao()).Busca("01");
    EXPECT_EQ(nfse->GetENVIACODIGOCNAE(), "S");
    // Zero is what the model starts with. The 30000 that a new row gives is the column's default
    // and disappears with the column.
    EXPECT_EQ(nfse->GetTIMEOUT(), 0);
    EXPECT_TRUE(nfse->GetUSUARIOPREFEITURA().isEmpty());
    EXPECT_TRUE(nfse->GetSENHAPREFEITURA().isEmpty());
    const auto nfe = TParanfeDao(conexao()).Busca("01");
    EXPECT_TRUE(datas::ehDataZero(nfe->GetPnl_Nf_Ultima_Consulta()));
    const auto dav = TParamdavDao(conexao()).BuscaPorEmpresa("01");
    EXPECT_TRUE(dav->GetDestacaProdSemEstoque().isEmpty());
    EXPECT_EQ(dav->GetDataUltimaLibDoctosExpirados(), datas::dataZero());
}

// The opposite of the previous test: the readers do not tolerate the absence of these columns, and
// the error must name the one that is gone.
TEST_F(ParametrosDocumentos, ColunaObrigatoriaAusenteImpedeALeitura)
{
    // Newer columns that the readers require all the same.
    const QList<QPair<QString, QString>> casos = {
        {"PARANFSE", "ENVIARPAGAMENTOCARTAO"},   {"PARANFCE", "AGRUPARITENSREPETIDOS"},
        {"PARANFCE", "TIMEOUTTRANSMISSAO"},      {"PARANFE", "USARREFUNIDADE"},
        {"PARARENTABILIDADE", "TIPOCOMISSAO"},   {"TIPODOCTOCONTASRECEBERDAV", "TIPODOCPGCARTAO"},
        {"PARAMBALANCADAV", "MODELOBALANCADAV"},
    };
    // The load needs a row to read, so each table gets one that carries only the branch.
    // PARARENTABILIDADE is left out because a new database already has its row.
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA) VALUES ('01')");
    banco.executar("INSERT INTO PARANFCE (CODEMPRESA) VALUES ('01')");
    banco.executar("INSERT INTO PARANFE (CODEMPRESA) VALUES ('01')");
    banco.executar("INSERT INTO TIPODOCTOCONTASRECEBERDAV (CODEMPRESA) VALUES ('01')");
    banco.executar("INSERT INTO PARAMBALANCADAV (CODEMPRESA) VALUES ('01')");
    for (const auto& [tabela, coluna] : casos) {
        SCOPED_TRACE(tabela.toStdString());
        // The drops add up. PARANFCE comes twice, so its second load runs without both columns and
        // must name TIMEOUTTRANSMISSAO. Reordering the cases can change which column the message
        // mentions.
        tirarColunas(tabela, {coluna});
        const QString msg = falha([&] { carregadores().value(tabela)(); });
        EXPECT_TRUE(msg.contains(coluna, Qt::CaseInsensitive)) << msg.toStdString();
    }
}

// Only the branch code is written, so each value checked comes from a column default or from how
// the reader treats NULL. A changed default in the database script shows up here.
TEST_F(ParametrosDocumentos, LinhaNovaTrazOsPadroesDoBanco)
{
    for (const char* t : {"PARAMDAV", "PARANFE", "PARANFCE", "PARANFSE", "FORMAPAGTODAV"})
        banco.executar(QStringLiteral("INSERT INTO %1 (CODEMPRESA) VALUES ('01')").arg(QLatin1String(t)));

    const auto dav = TParamdavDao(conexao()).BuscaPorEmpresa("01");
    EXPECT_EQ(dav->GetMascaraquant(), "####0");
    EXPECT_EQ(dav->GetMascaravalor(), "####0.00");
    EXPECT_EQ(dav->GetUsavendedor2(), "N");
    EXPECT_EQ(dav->GetUtilizaProposta(), 1);
    EXPECT_EQ(dav->GetDescAcresIncidemNoFrete(), 1);
    EXPECT_EQ(dav->GetHabilitaPopUp(), 1);
    // A date column left unfilled reads as the zero date that the datas module defines, so callers
    // compare with that value.
    EXPECT_EQ(dav->GetDataSincVersao(), datas::dataZero());
    EXPECT_EQ(dav->GetOrdemImpressao(), tiposDav::toiInclusao);
    EXPECT_FALSE(dav->GetVendarapida());

    const auto nfe = TParanfeDao(conexao()).Busca("01");
    EXPECT_EQ(nfe->GetCodregtribut(), "3");
    EXPECT_EQ(nfe->GetImphorasaida(), "S");
    EXPECT_EQ(nfe->GetContingencia(), "N");
    EXPECT_EQ(nfe->GetSINCRONIZANFEQVD(), "S");
    EXPECT_EQ(nfe->GetOrdenaritenspor(), "0");
    EXPECT_EQ(nfe->GetImprimevencimentosdanfe(), "3");
    EXPECT_EQ(nfe->GetMostrarcodclientedanfe(), 1);

    const auto nfce = TParanfceDao(conexao()).Busca("01");
    EXPECT_EQ(nfce->GetTIMEOUTTRANSMISSAO(), 20);
    EXPECT_TRUE(nfce->GetAGRUPARITENSREPETIDOS());
    EXPECT_EQ(nfce->GetPERMITECONTINGENCIA(), 1);
    EXPECT_FALSE(nfce->GetEXIBEDESCONTOITENS());  // the column's default is 0
    EXPECT_EQ(nfce->GetImprimirdanfe(), "0");

    const auto nfse = TParanfseDao(conexao()).Busca("01");
    EXPECT_DOUBLE_EQ(nfse->GetAliqcreditoisspf(), 30);
    EXPECT_DOUBLE_EQ(nfse->GetAliqcreditoisspj(), 5);
    EXPECT_DOUBLE_EQ(nfse->GetAliqcreditoisssn(), 10);
    EXPECT_DOUBLE_EQ(nfse->GetAliqcreditoissce(), 10);
    EXPECT_DOUBLE_EQ(nfse->GetAliqcreditoissmeepp(), 3);
    EXPECT_EQ(nfse->GetTIMEOUT(), 30000);
    EXPECT_EQ(nfse->GetENVIACODIGOCNAE(), "S");
    EXPECT_EQ(nfse->GetCertificadoa3(), "N");

    const auto formas = TFormapagtodavDaoImpl(conexao()).BuscaPorEmpresa("01");
    EXPECT_EQ(formas->GetDinheiro(), "N");
    EXPECT_EQ(formas->GetCarteiraDigital(), 0);

    // The installation's profitability row comes with the new database.
    const auto rent = TPararentabilidadeDao(conexao()).Busca({});
    ASSERT_TRUE(rent);
    EXPECT_EQ(rent->GetTipocusto(), 1);
    EXPECT_DOUBLE_EQ(rent->GetCustooperacional(), 0);
}

// ---- a branch without rows, blank codes --------------------------------------------

TEST_F(ParametrosDocumentos, FilialSemLinhas)
{
    // The installation's row has to go too; otherwise the profitability loader would still find
    // something, since it does not ask for a branch.
    banco.executar("DELETE FROM PARARENTABILIDADE");
    for (auto it = carregadores().begin(); it != carregadores().end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const Modelo m = it.value()();
        if (it.key() == QLatin1String("PARANFE")) {
            // Never missing: an empty model, not the database's defaults.
            ASSERT_TRUE(m.objeto);
            EXPECT_EQ(m.ler("Codempresa").toString(), "");
            EXPECT_EQ(m.ler("Contingencia").toString(), "");
            EXPECT_EQ(m.ler("Tipoambiente").toString(), "");
            EXPECT_EQ(m.ler("Codregtribut").toString(), "");
        } else {
            EXPECT_FALSE(m.objeto);
        }
    }
    // These shortcuts answer a neutral value for a branch without a row instead of raising an
    // error, so the answer 0 does not tell whether the row exists.
    EXPECT_EQ(TParanfseDao(conexao()).RetornaIdPrefeitura("01"), 0);
    EXPECT_FALSE(TParamdavDao(conexao()).UtilizaConferenciaCega("01"));
}

TEST_F(ParametrosDocumentos, CodigoEmBrancoNaoConsultaOBanco)
{
    // Without a connection any statement would fail.
    for (const char* codigo : {"", "  "}) {
        // The two codes cover the empty text and one made of blanks only, so the check has to
        // ignore blanks and come before the first use of the connection.
        EXPECT_FALSE(TPrazoscontraentregaDao(nullptr).BuscaPorEmpresa(codigo));
        EXPECT_FALSE(TConfigBalancaDAO(nullptr).BuscaPorEmpresa(codigo));
        EXPECT_EQ(TParanfseDao(nullptr).RetornaIdPrefeitura(codigo), 0);
    }
}

TEST_F(ParametrosDocumentos, NFSeDaFilialLidaUmaVezPorExecucaoEReLidaAposGravar)
{
    // The city hall is written as 0 so that the 9 put into the copy further down can be told apart
    // from the stored value.
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('01', 0)");
    TSQLConnection* cn = conexao();
    TParanfseDao dao(cn);
    {
        // The object marks a run for as long as it lives. Inside this block the DAO may answer
        // from what it has kept; the closing brace ends that.
        const TCacheExecucao execucao;
        ASSERT_TRUE(dao.Busca("01"));
        // Taken after the first load, which does have to reach the database. An unchanged count
        // after the second load shows that no statement was sent.
        const quint64 antes = cn->ComandosExecutados();
        auto copia = dao.Busca("01");
        EXPECT_EQ(cn->ComandosExecutados(), antes);
        copia->SetPrefeitura(9);  // a caller's copy, not what the run keeps
        EXPECT_EQ(dao.Busca("01")->GetPrefeitura(), 0);
        // Branch 01 is already kept at this point, so this also shows that a kept row is tied to
        // its branch and is not handed out for another one.
        EXPECT_FALSE(dao.Busca("02"));

        // A write of the run itself is read back.
        EXPECT_NE(dao.Busca("01")->GetPermitealterariss(), "S");
        // The write goes through the DAO, and the next read must not show the row kept before it.
        // If the kept row survived the write, the run would go on seeing the old permission.
        dao.LiberaAlteracaoISS("01");
        EXPECT_EQ(dao.Busca("01")->GetPermitealterariss(), "S");
    }
    // Outside a run every read goes to the database.
    banco.executar("UPDATE PARANFSE SET PREFEITURA = 3 WHERE CODEMPRESA = '01'");
    // The UPDATE above bypasses the DAO, so the 3 can only come from a fresh read.
    EXPECT_EQ(dao.Busca("01")->GetPrefeitura(), 3);
}

// The single row of the invoice settings, read at every line of a billing.
TEST_F(ParametrosDocumentos, NFLidaUmaVezPorExecucaoEReLidaAposGravar)
{
    // PARANF is read without a key. Removing whatever is there makes the row inserted next the
    // only one that Busca can answer.
    banco.executar("DELETE FROM PARANF");
    banco.executar("INSERT INTO PARANF (IMPORTACFOPORCPDV) VALUES ('N')");
    TSQLConnection* cn = conexao();
    TParanfDao dao(cn);
    {
        const TCacheExecucao execucao;
        ASSERT_TRUE(dao.Busca());
        const quint64 antes = cn->ComandosExecutados();
        // The copy serves twice: first to show that changing it leaves the kept row at "N", then
        // as the model that Atualizar stores. Only after that write may the run see "S".
        auto copia = dao.Busca();
        EXPECT_EQ(cn->ComandosExecutados(), antes);
        copia->SetImportacfoporcpdv("S");  // a caller's copy, not what the run keeps
        EXPECT_EQ(dao.Busca()->GetImportacfoporcpdv(), "N");
        // A write of the run itself is read back.
        dao.Atualizar(*copia);
        EXPECT_EQ(dao.Busca()->GetImportacfoporcpdv(), "S");
    }
    // Set back to 'N' because the run ended with 'S'. Reading "N" afterwards shows that nothing
    // kept by the run is still in use.
    banco.executar("UPDATE PARANF SET IMPORTACFOPORCPDV = 'N'");
    EXPECT_EQ(dao.Busca()->GetImportacfoporcpdv(), "N");
}

// ---- flags that switch on only at 1 -------------------------------------------------

TEST_F(ParametrosDocumentos, FlagsInteirasSoLigamEmUm)
{
    struct Caso {
        const char* tabela;
        const char* coluna;
        // Each reader loads the model anew and dereferences it at once, so the table must have its
        // row of branch "01" before the reader is called.
        std::function<bool()> ler;
    };
    const QList<Caso> casos = {
        {"PARANFE", "IMPRIMEPLACAKM", [] { return TParanfeDao(conexao()).Busca("01")->GetIMPRIMEPLACAKM(); }},
        {"PARANFCE", "AGRUPARITENSREPETIDOS",
         [] { return TParanfceDao(conexao()).Busca("01")->GetAGRUPARITENSREPETIDOS(); }},
        {"PARANFCE", "EXIBEDESCONTOITENS", [] { return TParanfceDao(conexao()).Busca("01")->GetEXIBEDESCONTOITENS(); }},
        {"PARANFSE", "USAARREDONDAMENTOABNT",
         [] { return TParanfseDao(conexao()).Busca("01")->GetUSAARREDONDAMENTOABNT(); }},
        {"PARAMBALANCADAV", "MODELOBALANCADAV",
         [] { return TParambalancadavDao(conexao()).BuscaPorEmpresa("01")->GetModelobalancadav(); }},
    };
    // The rows come first because the loop only updates. An UPDATE on an empty table would change
    // nothing, and the readers would have no model.
    for (const char* t : {"PARANFE", "PARANFCE", "PARANFSE", "PARAMBALANCADAV"})
        banco.executar(QStringLiteral("INSERT INTO %1 (CODEMPRESA) VALUES ('01')").arg(QLatin1String(t)));
    for (const Caso& c : casos) {
        // The 2 is the telling case: a reader that took any non-zero number as true would pass the
        // other three and fail here. NULL must count as off, the same as 0.
        for (const auto& [valor, ligada] : {std::pair{"1", true}, {"2", false}, {"0", false}, {"NULL", false}}) {
            SCOPED_TRACE(std::string(c.coluna) + " = " + valor);
            // No WHERE is needed, as each of these tables holds the single row inserted above.
            banco.executar(QStringLiteral("UPDATE %1 SET %2 = %3")
                               .arg(QLatin1String(c.tabela), QLatin1String(c.coluna), QLatin1String(valor)));
            EXPECT_EQ(c.ler(), ligada);
        }
    }
}

// ---- PARAMDAV with its dependent settings -------------------------------------------

class ParamdavComDependentes : public ParametrosDocumentos {
protected:
    void SetUp() override
    {
        // Both branches get the same set of rows, so a dependent load that forgot to filter by
        // branch would return too many items or the wrong one.
        for (const char* e : {"01", "02"}) {
            const QString f = QLatin1String(e);
            banco.executar(QStringLiteral("INSERT INTO PARAMDAV (CODEMPRESA, UTILIZACONFERENCIACEGA) VALUES ('%1', 'S')")
                               .arg(f));
            // arg() replaces both occurrences of the marker, so the code also becomes part of the
            // text: branch 01 gets B01 and branch 02 gets B02. The value read back thus tells
            // which branch it came from.
            banco.executar(QStringLiteral("INSERT INTO PARAMBALANCADAV (CODEMPRESA, IDENBALANCACODBARRA) "
                                          "VALUES ('%1', 'B%1')").arg(f));
            // This single S is enough to make GetFormaPagamentoDavAtiva true for the branch.
            banco.executar(QStringLiteral("INSERT INTO FORMAPAGTODAV (CODEMPRESA, CHEQUE) VALUES ('%1', 'S')").arg(f));
            banco.executar(QStringLiteral("INSERT INTO FORMAPGTOAVISTANODAV (CODEMPRESA, DINHEIRO) VALUES ('%1', 'S')")
                               .arg(f));
            banco.executar(QStringLiteral("INSERT INTO MODELORELATORIODAV (CODEMPRESA, NOMEMODELORELATORIO) "
                                          "VALUES ('%1', 'MODELO %1')").arg(f));
            banco.executar(QStringLiteral("INSERT INTO USUARIOALTERAPRECODAV (CODEMPRESA, USUARIO) VALUES ('%1', 'ANA')")
                               .arg(f));
            banco.executar(QStringLiteral("INSERT INTO TIPODOCTOCONTASRECEBERDAV (CODEMPRESA, TIPODOCPGCARTAO) "
                                          "VALUES ('%1', 'CC')").arg(f));
            banco.executar(QStringLiteral("INSERT INTO PRAZOSCONTRAENTREGA (CODEMPRESA, CODPRAZO) VALUES ('%1', '030')")
                               .arg(f));
            banco.executar(QStringLiteral("INSERT INTO CONFIGBALANCA (CODEMPRESA, PORTA) VALUES ('%1', 'COM%1')").arg(f));
        }
        // The search order of branch 01, written out of order.
        banco.executar("INSERT INTO ORDEMPESQUISAPRODUTO (CODEMPRESA, CODPESQ, ORDEMPESQ, CAMPOPESQUISA) "
                       "VALUES ('01', 1, 3, 'Referencia')");
        // The positions are 3, 1, 2 in order of insertion. Sorted by ORDEMPESQ the fields come as
        // CodProd, CodBarra, Referencia, which neither the insertion order nor CODPESQ would give.
        banco.executar("INSERT INTO ORDEMPESQUISAPRODUTO (CODEMPRESA, CODPESQ, ORDEMPESQ, CAMPOPESQUISA) "
                       "VALUES ('01', 2, 1, 'CodProd')");
        banco.executar("INSERT INTO ORDEMPESQUISAPRODUTO (CODEMPRESA, CODPESQ, ORDEMPESQ, CAMPOPESQUISA) "
                       "VALUES ('01', 3, 2, 'CodBarra')");
        // Inserted after '030' of the same branch, so a list in insertion order would come out the
        // wrong way round.
        banco.executar("INSERT INTO PRAZOSCONTRAENTREGA (CODEMPRESA, CODPRAZO) VALUES ('01', '015')");
        // There is no branch in this statement: the table holds one row for the whole
        // installation, and both branches see the 12.5.
        banco.executar("UPDATE PARARENTABILIDADE SET PERCRENTDESEJADO = 12.5");
    }
};

// One call to BuscaPorEmpresa has to bring the row and the settings hung on it. Each pointer is
// asserted before it is followed, so an absent part ends the test with a message instead of a
// crash.
TEST_F(ParamdavComDependentes, AsConfiguracoesDaFilialVemPenduradas)
{
    const auto dav = TParamdavDao(conexao()).BuscaPorEmpresa("01");
    ASSERT_TRUE(dav);
    EXPECT_EQ(dav->GetCodempresa(), "01");

    ASSERT_TRUE(dav->GetPararentabilidade());
    EXPECT_DOUBLE_EQ(dav->GetPararentabilidade()->GetPercrentdesejado(), 12.5);
    ASSERT_TRUE(dav->GetParambalancadav());
    EXPECT_EQ(dav->GetParambalancadav()->GetIdenbalancacodbarra(), "B01");
    ASSERT_TRUE(dav->GetFormapagtodav());
    EXPECT_EQ(dav->GetFormapagtodav()->GetCheque(), "S");
    // Worked out from the payment-form row rather than read from a column; here the S in CHEQUE
    // switches it on.
    EXPECT_TRUE(dav->GetFormaPagamentoDavAtiva());
    ASSERT_TRUE(dav->GetFormapgtoavistanodav());
    EXPECT_EQ(dav->GetFormapgtoavistanodav()->GetDinheiro(), "S");
    ASSERT_TRUE(dav->GetColModelorelatoriodav());
    ASSERT_EQ(dav->GetColModelorelatoriodav()->Count(), 1);
    EXPECT_EQ(dav->GetColModelorelatoriodav()->GetItem(0)->GetNomemodelorelatorio(), "MODELO 01");
    EXPECT_TRUE(TColUsuarioalteraprecodav::ContemUsuario(dav->GetColUsuarioalteraprecodav(), "01", "ANA"));
    ASSERT_TRUE(dav->GetTipodoctocontasreceberdav());
    EXPECT_EQ(dav->GetTipodoctocontasreceberdav()->GetTipoDocpgcartao(), "CC");
    ASSERT_TRUE(dav->GetConfigBalanca());
    EXPECT_EQ(dav->GetConfigBalanca()->GetPorta(), "COM01");

    // Lists come in their order: the search order by position, the terms by
    // branch and term; nothing of branch 02.
    const TColOrdempesquisaproduto* ordem = dav->GetColOrdempesquisaproduto();
    ASSERT_TRUE(ordem);
    ASSERT_EQ(ordem->Count(), 3);
    EXPECT_EQ(ordem->Get(0)->GetCampopesquisa(), "CodProd");
    EXPECT_EQ(ordem->Get(1)->GetCampopesquisa(), "CodBarra");
    EXPECT_EQ(ordem->Get(2)->GetCampopesquisa(), "Referencia");
    const TColPrazoscontraentrega* prazos = dav->GetColPrazoscontraentrega();
    ASSERT_TRUE(prazos);
    // Two and not three: branch 02 also has a term '030', which must stay out.
    ASSERT_EQ(prazos->Count(), 2);
    EXPECT_EQ(prazos->GetItem(0)->GetCodprazo(), "015");
    EXPECT_EQ(prazos->GetItem(1)->GetCodprazo(), "030");
}

TEST_F(ParamdavComDependentes, SemLinhaDaFilialNenhumaTabelaDependenteELida)
{
    // This table suits the check because its load does not tolerate absence, unlike those of
    // PRAZOSCONTRAENTREGA and CONFIGBALANCA. If the dependent tables were read before the branch's
    // row was found, the call for "03" would fail as well.
    banco.executar("DROP TABLE PARAMBALANCADAV");
    EXPECT_FALSE(TParamdavDao(conexao()).BuscaPorEmpresa("03"));
    // With a row, the same missing table stops the load.
    const QString msg = falha([] { TParamdavDao(conexao()).BuscaPorEmpresa("01"); });
    EXPECT_TRUE(msg.contains("PARAMBALANCADAV", Qt::CaseInsensitive)) << msg.toStdString();
}

TEST_F(ParamdavComDependentes, TabelasOpcionaisEOrdemDePesquisaQueFalha)
{
    // For these two a table that does not exist is no error: the pointer stays null, so code that
    // uses them must test it before reading.
    banco.executar("DROP TABLE PRAZOSCONTRAENTREGA");
    banco.executar("DROP TABLE CONFIGBALANCA");
    // A search order that cannot be read is left out, and the load goes on.
    banco.executar("ALTER TABLE ORDEMPESQUISAPRODUTO DROP CAMPOPESQUISA");
    const auto dav = TParamdavDao(conexao()).BuscaPorEmpresa("01");
    ASSERT_TRUE(dav);
    EXPECT_FALSE(dav->GetColPrazoscontraentrega());
    EXPECT_FALSE(dav->GetConfigBalanca());
    EXPECT_FALSE(dav->GetColOrdempesquisaproduto());
    // The other settings must still be filled in: one part left out does not cost the caller the
    // rest.
    EXPECT_TRUE(dav->GetColModelorelatoriodav());
    EXPECT_TRUE(dav->GetTipodoctocontasreceberdav());
}

TEST_F(ParamdavComDependentes, RentabilidadeEADaInstalacaoEPodeFaltar)
{
    // The branch keeps its PARAMDAV row, so the model itself is found and only the profitability
    // pointer is null. The column update made in SetUp goes with the deleted row.
    banco.executar("DELETE FROM PARARENTABILIDADE");
    EXPECT_FALSE(TParamdavDao(conexao()).BuscaPorEmpresa("01")->GetPararentabilidade());
}

TEST_F(ParamdavComDependentes, CodigoComAspaEUmSoValor)
{
    // In SQL a doubled quote inside a literal stands for one, so the stored code is 0 followed by
    // a single quote. The load must pass it on as a value in the main query and in those of the
    // dependent tables; pasted into the statement as it is, it would end the literal early.
    banco.executar("INSERT INTO PARAMDAV (CODEMPRESA, LAYOUT) VALUES ('0''', 'DA ASPA')");
    banco.executar("INSERT INTO PRAZOSCONTRAENTREGA (CODEMPRESA, CODPRAZO) VALUES ('0''', '007')");
    banco.executar("INSERT INTO CONFIGBALANCA (CODEMPRESA, PORTA) VALUES ('0''', 'COM9')");
    const auto dav = TParamdavDao(conexao()).BuscaPorEmpresa("0'");
    ASSERT_TRUE(dav);
    EXPECT_EQ(dav->GetLayout(), "DA ASPA");
    ASSERT_TRUE(dav->GetColPrazoscontraentrega());
    EXPECT_EQ(dav->GetColPrazoscontraentrega()->GetItem(0)->GetCodprazo(), "007");
    ASSERT_TRUE(dav->GetConfigBalanca());
    EXPECT_EQ(dav->GetConfigBalanca()->GetPorta(), "COM9");
}

TEST_F(ParamdavComDependentes, ValoresQueOModeloNaoGuardaComoVieram)
{
    // A NULL text is empty, a NULL date the zero date, and an ordinal of no
    // member the first member.
    banco.executar("UPDATE PARAMDAV SET TPODAV = NULL, DATASINCVERSAO = NULL, ORDEMIMPRESSAO = 9, "
                   "IDENTIFICACAOCLIENTES = -1, IMPORTAORCPRECOATUAL = 2, VENDARAPIDA = 1 WHERE CODEMPRESA = '01'");
    const auto dav = TParamdavDao(conexao()).BuscaPorEmpresa("01");
    EXPECT_EQ(dav->GetTpodav(), "");
    EXPECT_EQ(dav->GetDataSincVersao(), datas::dataZero());
    // Ordinal 9 lies past the last member and -1 below the first; both fall back to the first
    // member. Without that, a switch over the enumeration could meet a value it has no case for.
    EXPECT_EQ(dav->GetOrdemImpressao(), tiposDav::toiInclusao);
    EXPECT_EQ(dav->GetIdentificacaoClientes(), tiposDav::icRazaoSocial);
    // Here 2 is a valid ordinal and is kept as its own member, so the fallback applies only to
    // numbers out of range.
    EXPECT_EQ(dav->GetImportaOrcPrecoAtual(), tiposDav::pdiPergunta);
    EXPECT_TRUE(dav->GetVendarapida());
}

// Only a capital S counts. Branch 03 has a lower-case s, 04 has N and 09 has no row at all, and
// all three answer false without an error.
TEST_F(ParamdavComDependentes, ConferenciaCegaSoComS)
{
    banco.executar("INSERT INTO PARAMDAV (CODEMPRESA, UTILIZACONFERENCIACEGA) VALUES ('03', 's')");
    banco.executar("INSERT INTO PARAMDAV (CODEMPRESA, UTILIZACONFERENCIACEGA) VALUES ('04', 'N')");
    TParamdavDao dao(conexao());
    EXPECT_TRUE(dao.UtilizaConferenciaCega("01"));
    for (const char* e : {"03", "04", "09"})
        EXPECT_FALSE(dao.UtilizaConferenciaCega(e)) << e;
}

// ---- the DAV payment forms and the price-changing users -----------------------------

TEST(FormaPagamentoDavAtiva, QualquerFormaComSOuCarteiraDigital)
{
    using Ajuste = std::function<void(TFormapagtodav&)>;
    // Each adjustment is applied to a row whose nine text forms are set to N. The digital wallet
    // is a number and counts only at 1, which is why 2 answers false.
    const QList<QPair<Ajuste, bool>> casos = {
        {[](TFormapagtodav&) {}, false},
        {[](TFormapagtodav& f) { f.SetCartao("s"); }, false},  // lower case does not count
        {[](TFormapagtodav& f) { f.SetCarteiraDigital(2); }, false},
        {[](TFormapagtodav& f) { f.SetCarteiraDigital(1); }, true},
        {[](TFormapagtodav& f) { f.SetDinheiro("S"); }, true},
        {[](TFormapagtodav& f) { f.SetTicket("S"); }, true},
        {[](TFormapagtodav& f) { f.SetDepositos("S"); }, true},
    };
    for (qsizetype i = 0; i < casos.size(); ++i) {
        auto f = std::make_unique<TFormapagtodav>();
        // The array of member pointers works because the nine setters share one signature. Setting
        // them all to N makes a case depend on its own adjustment alone, whatever a new model
        // starts with.
        for (auto set : {&TFormapagtodav::SetDinheiro, &TFormapagtodav::SetCheque, &TFormapagtodav::SetReceber,
                         &TFormapagtodav::SetConvenio, &TFormapagtodav::SetTicket, &TFormapagtodav::SetCartao,
                         &TFormapagtodav::SetFinanceira, &TFormapagtodav::SetCreditos, &TFormapagtodav::SetDepositos})
            (f.get()->*set)(QStringLiteral("N"));
        casos[i].first(*f);
        // A new model for each case, so that no answer is carried over from the case before.
        TParamdav dav;
        // The row is moved into the model and `f` is empty afterwards, so the adjustment has to be
        // made before this line.
        dav.SetFormapagtodav(std::move(f));
        EXPECT_EQ(dav.GetFormaPagamentoDavAtiva(), casos[i].second) << "caso " << i;
    }

    // No payment-form row leaves the answer as it was.
    TParamdav dav;
    auto f = std::make_unique<TFormapagtodav>();
    f->SetCheque("S");
    dav.SetFormapagtodav(std::move(f));
    // The null replaces the row, yet the model still remembers that a form was active. A caller
    // can therefore see true while GetFormapagtodav answers null, and must test the pointer
    // separately.
    dav.SetFormapagtodav(nullptr);
    EXPECT_TRUE(dav.GetFormaPagamentoDavAtiva());
    EXPECT_FALSE(dav.GetFormapagtodav());
}

TEST(UsuarioAlteraPrecoDav, ContemUsuario)
{
    TColUsuarioalteraprecodav lista;
    // The null item sits in front of the real one, so the search has to step over it to find
    // MARIA.
    lista.Add(nullptr);
    auto item = std::make_unique<TUsuarioalteraprecodav>();
    item->SetCodempresa("01");
    // The blank at the end is what a padded CHAR column would bring. The calls below put blanks
    // around the arguments too, so both sides must be trimmed before they are compared.
    item->SetUsuario("MARIA ");
    // release() hands the raw pointer to the list, so the test no longer frees the item.
    lista.Add(item.release());

    EXPECT_TRUE(TColUsuarioalteraprecodav::ContemUsuario(&lista, "01", "MARIA"));
    EXPECT_TRUE(TColUsuarioalteraprecodav::ContemUsuario(&lista, " 01 ", " MARIA"));
    // Blanks are ignored but letter case is not: "maria" is another user.
    EXPECT_FALSE(TColUsuarioalteraprecodav::ContemUsuario(&lista, "01", "maria"));
    EXPECT_FALSE(TColUsuarioalteraprecodav::ContemUsuario(&lista, "02", "MARIA"));
    EXPECT_FALSE(TColUsuarioalteraprecodav::ContemUsuario(nullptr, "01", "MARIA"));
}

// ---- the scale, the profitability filter and the cash-on-delivery terms -------------

TEST_F(ParametrosDocumentos, BalancaDoCheckoutLeNomesSemDiferencaDeCaixa)
{
    // The names are spelled in a different case from the members Filizola, Par and XONXOFF, so a
    // case-sensitive lookup would fall back to the first member and fail.
    banco.executar("INSERT INTO CONFIGBALANCA (CODEMPRESA, MARCA, PARIDADE, CONTROLEFLUXO, BITSPARADA) "
                   "VALUES ('01', 'filizola', 'PAR', 'xonxoff', 2)");
    // 'Nenhuma' is close to the member Nenhum but must not match it by its beginning, and '3' is a
    // name like any other here, not an ordinal. Both end at the first member because nothing
    // matches.
    banco.executar("INSERT INTO CONFIGBALANCA (CODEMPRESA, MARCA, PARIDADE, CONTROLEFLUXO) "
                   "VALUES ('02', NULL, 'Nenhuma', '3')");
    TConfigBalancaDAO dao(conexao());
    const auto b1 = dao.BuscaPorEmpresa("01");
    EXPECT_EQ(b1->GetMarca(), tiposDav::Filizola);
    EXPECT_EQ(b1->GetParidade(), tiposDav::Par);
    EXPECT_EQ(b1->GetControleFluxo(), tiposDav::XONXOFF);
    EXPECT_DOUBLE_EQ(b1->GetBitsParada(), 2);
    // NULL and names of no member leave the first members.
    const auto b2 = dao.BuscaPorEmpresa("02");
    EXPECT_EQ(b2->GetMarca(), tiposDav::Toledo);
    EXPECT_EQ(b2->GetParidade(), tiposDav::Nenhum);
    // The flow control's member carries a 1 because the parity already has Nenhum in the same
    // scope, where two plain enumerations cannot share a name.
    EXPECT_EQ(b2->GetControleFluxo(), tiposDav::Nenhum1);
}

TEST_F(ParametrosDocumentos, FiltrosDeRentabilidadeEPrazos)
{
    banco.executar("DELETE FROM PARARENTABILIDADE");
    banco.executar("INSERT INTO PARARENTABILIDADE (TIPOCUSTO, ATIVARENTABILIDADE) VALUES (3, 'S')");
    banco.executar("INSERT INTO PARARENTABILIDADE (TIPOCUSTO, ATIVARENTABILIDADE) VALUES (5, 'N')");
    TPararentabilidadeDao rent(conexao());
    // This condition starts with AND because Busca adds it to a WHERE of its own. Two rows exist,
    // and without the filter the first one, with 'S', could come back; the value 5 must select the
    // row with 'N'.
    const auto r = rent.Busca(TCondicaoSQL("AND TIPOCUSTO = :TIPOCUSTO", {{"TIPOCUSTO", 5}}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetAtivarentabilidade(), "N");
    EXPECT_FALSE(rent.Busca(TCondicaoSQL("AND TIPOCUSTO = :TIPOCUSTO", {{"TIPOCUSTO", 4}})));

    banco.executar("INSERT INTO PRAZOSCONTRAENTREGA (CODEMPRESA, CODPRAZO) VALUES ('02', '060')");
    banco.executar("INSERT INTO PRAZOSCONTRAENTREGA (CODEMPRESA, CODPRAZO) VALUES ('01', '090')");
    banco.executar("INSERT INTO PRAZOSCONTRAENTREGA (CODEMPRESA, CODPRAZO) VALUES ('01', '030')");
    TPrazoscontraentregaDao prazos(conexao());
    // Lista, in contrast, takes the whole tail of the statement, WHERE or ORDER BY included, and
    // adds no branch filter: the three terms of both branches come as 090, 060, 030.
    const auto todos = prazos.Lista(TCondicaoSQL("ORDER BY CODPRAZO DESC"));
    ASSERT_TRUE(todos);
    ASSERT_EQ(todos->Count(), 3);
    EXPECT_EQ(todos->GetItem(0)->GetCodprazo(), "090");
    // No match gives a null pointer and not an empty list, so callers must test it before they ask
    // for Count().
    EXPECT_FALSE(prazos.Lista(TCondicaoSQL("WHERE CODPRAZO = :CODPRAZO", {{"CODPRAZO", "999"}})));
}

// ---- the contingency switch and the city-hall identifier ----------------------------

TEST_F(ParametrosDocumentos, ChaveDeContingenciaSoDaFilial)
{
    // The switch is not written here, so both branches start at the column's default N.
    banco.executar("INSERT INTO PARANFE (CODEMPRESA) VALUES ('01')");
    banco.executar("INSERT INTO PARANFE (CODEMPRESA) VALUES ('02')");
    TParanfeDao dao(conexao());
    EXPECT_TRUE(dao.AtualizaContingencia("01", true));
    // Read straight from the table rather than through the DAO, so that the check does not depend
    // on the reader of the same class.
    EXPECT_EQ(banco.valor("SELECT CONTINGENCIA FROM PARANFE WHERE CODEMPRESA = '01'").toString(), "S");
    EXPECT_EQ(banco.valor("SELECT CONTINGENCIA FROM PARANFE WHERE CODEMPRESA = '02'").toString(), "N");
    EXPECT_EQ(dao.Busca("01")->GetContingencia(), "S");
    EXPECT_TRUE(dao.AtualizaContingencia("01", false));
    EXPECT_EQ(banco.valor("SELECT CONTINGENCIA FROM PARANFE WHERE CODEMPRESA = '01'").toString(), "N");
    // The result tells whether a row was changed. For an unknown branch it is false, and the count
    // that follows shows that no row was created or switched on along the way.
    EXPECT_FALSE(dao.AtualizaContingencia("03", true));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PARANFE WHERE CONTINGENCIA = 'S'").toInt(), 0);

    // Dropping the column makes the UPDATE fail. The error must reach the caller with the DAO's
    // own text in front, followed by the database's reason.
    banco.executar("ALTER TABLE PARANFE DROP CONTINGENCIA");
    const QString msg = falha([] { TParanfeDao(conexao()).AtualizaContingencia("01", true); });
    EXPECT_TRUE(msg.startsWith("Ocorreu um erro ao tentar atualizar os dados da Contingencia.\rMotivo: "))
        << msg.toStdString();
}

TEST_F(ParametrosDocumentos, IdDaPrefeitura)
{
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('01', 9)");
    // A NULL city hall and a branch without a row both answer 0, so this call cannot tell them
    // apart.
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('02', NULL)");
    TParanfseDao dao(conexao());
    EXPECT_EQ(dao.RetornaIdPrefeitura("01"), 9);
    EXPECT_EQ(dao.RetornaIdPrefeitura("02"), 0);
    EXPECT_EQ(dao.RetornaIdPrefeitura("03"), 0);
    EXPECT_EQ(dao.Busca("01")->GetPrefeitura(), 9);

    banco.executar("ALTER TABLE PARANFSE DROP PREFEITURA");
    const QString msg = falha([] { TParanfseDao(conexao()).RetornaIdPrefeitura("01"); });
    // The start and the end of the message are pinned, with the carriage returns as separators and
    // the exception's class name last. The database's own text in the middle is left open because
    // its wording is not the DAO's.
    EXPECT_TRUE(msg.startsWith("Houve um erro ao consultar o ID da prefeitura \r")) << msg.toStdString();
    EXPECT_TRUE(msg.endsWith("\rEDatabaseError")) << msg.toStdString();
}

}  // namespace

}  // namespace teste_params_dav_parametros_documentos_test
