// The generic DAO over a real database: a brand register written, read and
// deleted through a model, the binding of each kind of property, the
// statement texts and the failure texts.
#include "core/datas/datas.h"
#include "core/db/erro_banco.h"
#include "core/db/generic_dao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/versao_sistema_model.h"
#include "core/negocio/auditoria.h"
#include "core/negocio/tipo_documento_pedido.h"
#include "support/auditoria_dao_teste.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <QDateTime>
#include <QObject>
#include <gtest/gtest.h>
#include <functional>

namespace teste_core_db_generic_dao_test {

namespace {

// A brand of the register, with one property of every kind the DAO binds.
class TMarcaTeste {
    // Q_GADGET supplies the staticMetaObject through which the DAO is told the model class,
    // without deriving from QObject. It relies on the moc output included at the end. Property
    // names match the columns of CADMARCA_TESTE apart from letter case.
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(double Margem MEMBER Margem)
    Q_PROPERTY(QDateTime Cadastro MEMBER Cadastro)
    Q_PROPERTY(bool Ativa MEMBER Ativa)
    Q_PROPERTY(TTipoDocumentoPedido Documento MEMBER Documento)
    Q_PROPERTY(qint64 Vendas MEMBER Vendas)

public:
    // Zero asks for a number: the insert trigger replaces 0 or NULL with the next value of the
    // generator.
    int Id = 0;
    QString Descricao;
    double Margem = 0;
    // Invalid until set, and an invalid date is written as NULL.
    QDateTime Cadastro;
    bool Ativa = false;
    // Stored by ordinal, so the numbers in the table depend on the order of the enumeration.
    TTipoDocumentoPedido Documento = tdNenhum;
    // Its column is DOUBLE PRECISION, which holds whole numbers exactly up to 2^53, well past the
    // 5,000,000,000 tested below.
    qint64 Vendas = 0;
};

// A model whose constructor sets defaults of its own, which rows read by the
// DAO do not get.
class TMarcaComPadroes {
    // Maps just three of the seven columns of the same table, so a model need not cover the whole
    // row.
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(double Margem MEMBER Margem)

public:
    int Id = 0;
    // This default and the 30 below differ from an empty value on purpose; otherwise the test on
    // NULL columns could not tell whether the constructor's defaults survived.
    QString Descricao = QStringLiteral("SEM NOME");
    double Margem = 30;
};

// Fills in what the generic DAO works from: table name, connection and model class. Table and
// class can be replaced, which lets tests point it at no table, at a missing one or at another
// model.
class TMarcaDao : public TGenericDAO {
public:
    explicit TMarcaDao(TSQLConnection* c, QString tabela = QStringLiteral("CADMARCA_TESTE"),
                       const QMetaObject* classe = &TMarcaTeste::staticMetaObject)
    {
        NomeTabela = std::move(tabela);
        // A borrowed pointer: the connection must outlive the DAO.
        Conexao = c;
        ClasseModelo = classe;
    }
};

// Has no connection, since composing the statement texts takes just the table name and the
// properties of the model.
class TVersaoDaoTexto : public TGenericDAO {
public:
    TVersaoDaoTexto()
    {
        NomeTabela = QStringLiteral("VERSAO_SISTEMA");
        ClasseModelo = &TVersaoSistemaModel::staticMetaObject;
    }
};

// Leaves Id at 0, so an insert of the result gets its number from the trigger.
TMarcaTeste marca(const QString& descricao, double margem = 0)
{
    TMarcaTeste m;
    m.Descricao = descricao;
    m.Margem = margem;
    return m;
}

class DaoGenerico : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar(QStringLiteral(
            "CREATE TABLE CADMARCA_TESTE (ID INTEGER NOT NULL PRIMARY KEY, DESCRICAO VARCHAR(60), "
            "MARGEM DOUBLE PRECISION, CADASTRO DATE, ATIVA INTEGER, DOCUMENTO INTEGER, VENDAS DOUBLE PRECISION)"));
        banco.executar(QStringLiteral("CREATE GENERATOR G_CADMARCA_TESTE"));
        // A key other than 0 passes through untouched, which is what lets tests insert fixed
        // numbers such as 10.
        banco.executar(QStringLiteral(
            "CREATE TRIGGER CADMARCA_TESTE_BI FOR CADMARCA_TESTE BEFORE INSERT AS BEGIN "
            "IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(G_CADMARCA_TESTE, 1); END"));
        cn = banco.novaConexao();
        dao = std::make_unique<TMarcaDao>(cn.get());
    }
    int marcas() const { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM CADMARCA_TESTE")).toInt(); }
    // The column name and the id are pasted into the text and not bound, so col has to be a plain
    // column name or expression.
    QVariant coluna(const QString& col, int id) const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM CADMARCA_TESTE WHERE ID = %2").arg(col).arg(id));
    }

    std::unique_ptr<TSQLConnection> cn;
    // Declared after cn and therefore destroyed before it, as the DAO holds a raw pointer to that
    // connection.
    std::unique_ptr<TMarcaDao> dao;
};

}  // namespace

TEST_F(DaoGenerico, MarcaIdaEVoltaInsereComReturningAtualizaLeListaEExclui)
{
    TMarcaTeste a = marca(QStringLiteral("Acme"), 12.5);
    TMarcaTeste b = marca(QStringLiteral("Bravo"), 7);
    // The second argument names the column to bring back: the number given by the trigger is
    // written into a.Id.
    EXPECT_TRUE(dao->Inserir(&a, QStringLiteral("ID")));
    EXPECT_TRUE(dao->Inserir(&b, QStringLiteral("ID")));
    // The trigger numbered them and RETURNING brought the numbers back.
    EXPECT_EQ(a.Id, 1);
    EXPECT_EQ(b.Id, 2);
    EXPECT_EQ(coluna(QStringLiteral("DESCRICAO"), 2).toString(), QStringLiteral("Bravo"));

    // The WHERE parameter that the condition does not give is the entity's own.
    a.Descricao = QStringLiteral("Acme Ltda");
    // The condition supplies no value for :ID, so it is taken from a.Id, which is 1. Bravo,
    // checked below, must stay unchanged.
    EXPECT_TRUE(dao->Atualizar(&a, TCondicaoSQL(QStringLiteral("ID = :ID"))));
    EXPECT_EQ(coluna(QStringLiteral("DESCRICAO"), 1).toString(), QStringLiteral("Acme Ltda"));
    EXPECT_EQ(coluna(QStringLiteral("DESCRICAO"), 2).toString(), QStringLiteral("Bravo"));

    auto lida = dao->Retornar<TMarcaTeste>(TCondicaoSQL(QStringLiteral("ID = :P"), {{QStringLiteral("P"), 1}}));
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Descricao, QStringLiteral("Acme Ltda"));
    EXPECT_DOUBLE_EQ(lida->Margem, 12.5);
    // The same statement again with another value.
    lida = dao->Retornar<TMarcaTeste>(TCondicaoSQL(QStringLiteral("ID = :P"), {{QStringLiteral("P"), 2}}));
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Descricao, QStringLiteral("Bravo"));
    // No matching row gives a null pointer, not an empty model.
    EXPECT_FALSE(dao->Retornar<TMarcaTeste>(TCondicaoSQL(QStringLiteral("ID = 99"))));

    // The condition may bring its own where, in lower case, and an order by after it.
    auto lista = dao->RetornarLista<TMarcaTeste>(TCondicaoSQL(QStringLiteral("where ID > 0 order by ID desc")));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 2);
    EXPECT_EQ(lista->GetItem(0)->Descricao, QStringLiteral("Bravo"));
    EXPECT_EQ(lista->GetItem(1)->Descricao, QStringLiteral("Acme Ltda"));

    // UPDATE OR INSERT: the existing key is changed, a new one inserted.
    b.Margem = 9;
    TMarcaTeste c = marca(QStringLiteral("Charlie"));
    c.Id = 10;
    // Key 2 exists, so Bravo is updated.
    EXPECT_TRUE(dao->AtualizarOuInserir(&b, QStringLiteral("ID")));
    // Key 10 is new, so a row is inserted; the third argument asks for the ID back, and it stays
    // 10 because the trigger leaves keys other than 0 alone.
    EXPECT_TRUE(dao->AtualizarOuInserir(&c, QStringLiteral("ID"), QStringLiteral("ID")));
    EXPECT_EQ(c.Id, 10);
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("MARGEM"), 2).toDouble(), 9);
    // Two inserted rows plus Charlie make three; the update of Bravo added none.
    EXPECT_EQ(marcas(), 3);

    EXPECT_TRUE(dao->Excluir(TCondicaoSQL(QStringLiteral("DESCRICAO = :D"), {{QStringLiteral("D"), QStringLiteral("Bravo")}})));
    EXPECT_EQ(marcas(), 2);
    // Matching nothing is no list at all, not an empty one.
    EXPECT_EQ(dao->RetornarLista<TMarcaTeste>(TCondicaoSQL(QStringLiteral("ID = 2"))), nullptr);
}

TEST_F(DaoGenerico, CondicaoVaziaValeParaTodasAsLinhasEOPrimeiroRegistroERetornado)
{
    for (const char* d : {"Um", "Dois", "Tres"}) {
        TMarcaTeste m = marca(QString::fromLatin1(d));
        // Without a column to return the model keeps Id 0, and the trigger still numbers the rows
        // 1, 2 and 3.
        dao->Inserir(&m);
    }
    // Three rows match and the order by decides which one comes back: the first.
    auto primeira = dao->Retornar<TMarcaTeste>(TCondicaoSQL(QStringLiteral("ID > 0 ORDER BY ID")));
    ASSERT_TRUE(primeira);
    EXPECT_EQ(primeira->Descricao, QStringLiteral("Um"));

    TMarcaTeste todas = marca(QStringLiteral("Igual"));
    todas.Id = 7;
    // The key is written too, so only the single-row case keeps it apart.
    banco.executar(QStringLiteral("DELETE FROM CADMARCA_TESTE WHERE ID > 1"));
    // An empty condition produces no WHERE, so the update reaches the whole table. It also writes
    // Id, turning row 1 into row 7; with two rows left, both would get key 7 and break the primary
    // key.
    dao->Atualizar(&todas, {});
    EXPECT_EQ(coluna(QStringLiteral("DESCRICAO"), 7).toString(), QStringLiteral("Igual"));
    // Likewise, an empty condition deletes the whole table.
    dao->Excluir({});
    EXPECT_EQ(marcas(), 0);
}

TEST_F(DaoGenerico, CondicaoQueNaoComecaComWhereGanhaWhereMesmoComSubconsultaOuNomeParecido)
{
    // A column whose name contains WHERE, to show that finding those letters somewhere in the
    // condition is not enough to leave the keyword out.
    banco.executar(QStringLiteral("ALTER TABLE CADMARCA_TESTE ADD NOWHERE INTEGER"));
    TMarcaTeste a = marca(QStringLiteral("A"));
    TMarcaTeste b = marca(QStringLiteral("B"));
    dao->Inserir(&a, QStringLiteral("ID"));
    dao->Inserir(&b, QStringLiteral("ID"));
    banco.executar(QStringLiteral("UPDATE CADMARCA_TESTE SET NOWHERE = ID"));

    EXPECT_TRUE(dao->Existe(TCondicaoSQL(QStringLiteral("NOWHERE = 1"))));
    // Here a real WHERE appears, but inside the subquery; the outer condition still needs one of
    // its own.
    EXPECT_TRUE(dao->Existe(TCondicaoSQL(
        QStringLiteral("ID IN (SELECT ID FROM CADMARCA_TESTE WHERE DESCRICAO = :D)"), {{QStringLiteral("D"), QStringLiteral("B")}})));
    // Leading blanks and lower case still count as a condition that brings its WHERE.
    EXPECT_TRUE(dao->Existe(TCondicaoSQL(QStringLiteral("  where ID = 2"))));
    // The ids are 1 and 2, so this fails if the condition is dropped and the whole table is looked
    // at.
    EXPECT_FALSE(dao->Existe(TCondicaoSQL(QStringLiteral("ID = 3"))));
}

TEST_F(DaoGenerico, RetornarCampoLeOAliasDaExpressaoEFicaComOPadraoSemValor)
{
    QVariant valor;
    // The value is read under the alias ULTIMO, since an expression has no column name of its own.
    // On an empty table MAX still returns one row, holding NULL, and the default -1 takes its
    // place.
    dao->RetornarCampo(TCondicaoSQL(QStringLiteral("ID > 0")), QStringLiteral("MAX(ID) AS ULTIMO"), valor, -1);
    EXPECT_EQ(valor.toInt(), -1);  // MAX of no rows is NULL

    TMarcaTeste m = marca(QStringLiteral("A"));
    dao->Inserir(&m);
    // The same model goes in twice without a key clash: no column is returned, so Id is still 0
    // and the trigger gives 1 and then 2.
    dao->Inserir(&m);
    dao->RetornarCampo({}, QStringLiteral("MAX(ID) as ULTIMO"), valor, -1);
    EXPECT_EQ(valor.toInt(), 2);
    // Here no row matches at all, and the default is used just as it is for a NULL.
    dao->RetornarCampo(TCondicaoSQL(QStringLiteral("ID = 9")), QStringLiteral("DESCRICAO"), valor, QStringLiteral("nada"));
    EXPECT_EQ(valor.toString(), QStringLiteral("nada"));
}

// What each kind of property becomes in its column and what comes back.
TEST_F(DaoGenerico, RegrasDeVinculoPorTipoDePropriedade)
{
    // A case sets one property, then checks both directions: the raw column through SQL, and the
    // model read back by the DAO.
    struct Caso {
        const char* nome;
        std::function<void(TMarcaTeste&)> preparar;
        const char* coluna;
        QVariant gravado;  // invalid: NULL in the column
        std::function<void(const TMarcaTeste&)> conferir;
    };
    // The 678 milliseconds are there to be dropped: the column and the model must both come back
    // as 14:30:45.
    const QDateTime momento(QDate(2024, 3, 5), QTime(14, 30, 45, 678));
    const std::vector<Caso> casos = {
        {"data zero vira NULL", [](TMarcaTeste& m) { m.Cadastro = datas::dataZero(); }, "CADASTRO", {},
         [](const TMarcaTeste& m) { EXPECT_TRUE(datas::ehDataZero(m.Cadastro)); }},
        {"data vazia vira NULL", [](TMarcaTeste& m) { m.Cadastro = QDateTime(); }, "CADASTRO", {},
         [](const TMarcaTeste& m) { EXPECT_TRUE(datas::ehDataZero(m.Cadastro)); }},
        {"data com hora até o segundo", [&](TMarcaTeste& m) { m.Cadastro = momento; }, "CADASTRO",
         QDateTime(QDate(2024, 3, 5), QTime(14, 30, 45)),
         [](const TMarcaTeste& m) { EXPECT_EQ(m.Cadastro, QDateTime(QDate(2024, 3, 5), QTime(14, 30, 45))); }},
        {"verdadeiro vira 1", [](TMarcaTeste& m) { m.Ativa = true; }, "ATIVA", 1,
         [](const TMarcaTeste& m) { EXPECT_TRUE(m.Ativa); }},
        {"falso vira 0", [](TMarcaTeste& m) { m.Ativa = false; }, "ATIVA", 0,
         [](const TMarcaTeste& m) { EXPECT_FALSE(m.Ativa); }},
        {"enumeração pelo ordinal", [](TMarcaTeste& m) { m.Documento = tdNF; }, "DOCUMENTO", 4,
         [](const TMarcaTeste& m) { EXPECT_EQ(m.Documento, tdNF); }},
        {"primeiro valor da enumeração é 0", [](TMarcaTeste& m) { m.Documento = tdNenhum; }, "DOCUMENTO", 0,
         [](const TMarcaTeste& m) { EXPECT_EQ(m.Documento, tdNenhum); }},
        {"texto vazio não é NULL", [](TMarcaTeste& m) { m.Descricao = QString(); }, "DESCRICAO", QStringLiteral(""),
         [](const TMarcaTeste& m) { EXPECT_TRUE(m.Descricao.isEmpty()); }},
        {"texto com acento", [](TMarcaTeste& m) { m.Descricao = QStringLiteral("Pão de Açúcar"); }, "DESCRICAO",
         QStringLiteral("Pão de Açúcar"), [](const TMarcaTeste& m) { EXPECT_EQ(m.Descricao, QStringLiteral("Pão de Açúcar")); }},
        {"inteiro de 64 bits dentro de 32", [](TMarcaTeste& m) { m.Vendas = 2147483647; }, "VENDAS",
         qint64(2147483647), [](const TMarcaTeste& m) { EXPECT_EQ(m.Vendas, 2147483647); }},
        {"inteiro de 64 bits além de 32 não é cortado", [](TMarcaTeste& m) { m.Vendas = 5000000000LL; }, "VENDAS",
         qint64(5000000000LL), [](const TMarcaTeste& m) { EXPECT_EQ(m.Vendas, 5000000000LL); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMarcaTeste m = marca(QStringLiteral("x"));
        caso.preparar(m);
        // The returned ID leads to the row of this case, as rows of earlier cases stay in the
        // table.
        dao->Inserir(&m, QStringLiteral("ID"));
        const QVariant gravado = coluna(QString::fromLatin1(caso.coluna), m.Id);
        // The expected value picks the comparison: invalid means NULL, dates compare as dates,
        // other non-text values as doubles and text as text. Doubles keep 5,000,000,000 exact, so
        // a cut to 32 bits would show.
        if (!caso.gravado.isValid())
            EXPECT_TRUE(gravado.isNull());
        else if (caso.gravado.typeId() == QMetaType::QDateTime)
            EXPECT_EQ(gravado.toDateTime(), caso.gravado.toDateTime());
        else if (caso.gravado.typeId() != QMetaType::QString)
            EXPECT_EQ(gravado.toDouble(), caso.gravado.toDouble());
        else
            EXPECT_EQ(gravado.toString(), caso.gravado.toString());
        auto lida = dao->Retornar<TMarcaTeste>(TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), m.Id}}));
        ASSERT_TRUE(lida);
        caso.conferir(*lida);
    }
}

TEST_F(DaoGenerico, ColunaNulaDeixaOValorVazioEOConstrutorDoModeloNaoConta)
{
    // Just the key is given, so DESCRICAO and MARGEM hold NULL.
    banco.executar(QStringLiteral("INSERT INTO CADMARCA_TESTE (ID) VALUES (5)"));
    TMarcaDao comPadroes(cn.get(), QStringLiteral("CADMARCA_TESTE"), &TMarcaComPadroes::staticMetaObject);
    auto m = comPadroes.Retornar<TMarcaComPadroes>(TCondicaoSQL(QStringLiteral("ID = 5")));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Id, 5);
    EXPECT_TRUE(m->Descricao.isEmpty());
    // Zero and not the 30 of the constructor: a NULL column leaves the property at the empty value
    // of its type.
    EXPECT_EQ(m->Margem, 0);
}

TEST_F(DaoGenerico, EscreveNaTransacaoDaConexaoSemConfirmarNemDesfazer)
{
    cn->StartTransaction({});
    TMarcaTeste m = marca(QStringLiteral("Provisória"));
    dao->Inserir(&m, QStringLiteral("ID"));
    // The DAO reads through the connection that wrote, inside the same transaction, so it finds
    // the uncommitted row.
    EXPECT_TRUE(dao->Existe(TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), m.Id}})));
    // The insert must leave the transaction open: ending it belongs to whoever started it.
    EXPECT_TRUE(cn->InTransaction());
    cn->Rollback({});
    EXPECT_EQ(marcas(), 0);
    // The statements kept by the DAO go on working after the transaction.
    dao->Inserir(&m);
    // The model still carries the key returned before the rollback. That row was undone, so the
    // key is free and the insert leaves exactly one row.
    EXPECT_EQ(marcas(), 1);
}

TEST_F(DaoGenerico, TextosDosComandosSaoMontadosDasPropriedadesEmOrdemAlfabetica)
{
    TVersaoDaoTexto versao;
    const QString insert = versao.MontarSQLInsert();
    // Column and parameter share the spelling of the property: SerieHD gives SerieHD in the list
    // and :SerieHD in VALUES. Commas follow all but the last line, and the exact spacing is part
    // of the check.
    EXPECT_EQ(insert.split(QLatin1Char('\n')),
              QStringList({"INSERT INTO VERSAO_SISTEMA(", "       Data,", "       Id,", "       Maquina,",
                           "       SerieHD,", "       Sistema,", "       Versao", ")", "VALUES(", "       :Data,",
                           "       :Id,", "       :Maquina,", "       :SerieHD,", "       :Sistema,",
                           "       :Versao", ")"}));
    // Id is among the columns set, so an update writes the key too; the WHERE is not part of this
    // text.
    EXPECT_EQ(versao.MontarSQLUpdate().split(QLatin1Char('\n')),
              QStringList({"UPDATE VERSAO_SISTEMA SET", "       Data = :Data,", "       Id = :Id,",
                           "       Maquina = :Maquina,", "       SerieHD = :SerieHD,", "       Sistema = :Sistema,",
                           "       Versao = :Versao"}));
    // The matching columns are copied as given, with their order and upper case kept.
    EXPECT_TRUE(versao.MontarSQLUpdateOrInsert(QStringLiteral("MAQUINA,SERIEHD,SISTEMA"))
                    .endsWith(QStringLiteral(")\nMATCHING(MAQUINA,SERIEHD,SISTEMA)")));
    EXPECT_TRUE(versao.MontarSQLUpdateOrInsert(QStringLiteral("ID")).startsWith(QStringLiteral("UPDATE OR INSERT INTO VERSAO_SISTEMA(")));
}

TEST_F(DaoGenerico, FalhasTrazemOTextoDaOperacaoATabelaEOMotivo)
{
    // With no table name the fixed text is reported on its own, without the operation prefix the
    // other failures carry.
    TMarcaDao semTabela(cn.get(), QString());
    TMarcaTeste m = marca(QStringLiteral("x"));
    EXPECT_EQ(falha([&] { semTabela.Inserir(&m); }), QStringLiteral("Entidade não definida."));
    EXPECT_EQ(falha([&] { semTabela.Retornar<TMarcaTeste>(); }), QStringLiteral("Entidade não definida."));

    TMarcaDao inexistente(cn.get(), QStringLiteral("MARCA_INEXISTENTE"));
    // The table name closes the prefix, followed by a full stop and a blank; the reason comes
    // after it.
    const QString motivo = QStringLiteral("MARCA_INEXISTENTE. ");
    const std::vector<std::pair<QString, std::function<void()>>> casos = {
        {QStringLiteral("Não foi possível inserir o registro da tabela "), [&] { inexistente.Inserir(&m); }},
        {QStringLiteral("Não foi possível inserir o registro da tabela "),
         [&] { inexistente.AtualizarOuInserir(&m, QStringLiteral("ID")); }},
        {QStringLiteral("Não foi possível atualizar o registro na tabela "), [&] { inexistente.Atualizar(&m, {}); }},
        {QStringLiteral("Não foi possível excluir o registro da tabela "), [&] { inexistente.Excluir({}); }},
        {QStringLiteral("Não foi possível retornar o registro da tabela "), [&] { inexistente.Retornar<TMarcaTeste>(); }},
        {QStringLiteral("Não foi possível retornar o registro da tabela "), [&] { inexistente.Existe({}); }},
        {QStringLiteral("Não foi possível retornar os registros da tabela "),
         [&] { inexistente.RetornarLista<TMarcaTeste>(); }},
    };
    // Insert and update-or-insert share one text, and so do Retornar and Existe; reading a list
    // has its own, in the plural.
    for (const auto& [prefixo, acao] : casos) {
        const QString texto = falha(acao);
        EXPECT_TRUE(texto.startsWith(prefixo + motivo)) << texto.toStdString();
        // The server's own text follows, untranslated.
        EXPECT_TRUE(texto.contains(QStringLiteral("MARCA_INEXISTENTE"), Qt::CaseSensitive)) << texto.toStdString();
    }

    // A parameter that names no property of the entity.
    const QString semPropriedade = falha([&] { dao->Atualizar(&m, TCondicaoSQL(QStringLiteral("ID = :CODIGO"))); });
    EXPECT_TRUE(semPropriedade.startsWith(QStringLiteral("Não foi possível atualizar o registro na tabela CADMARCA_TESTE. ")));
    // The missing name has to appear in the reason, or the message would not say which parameter
    // was wrong.
    EXPECT_TRUE(semPropriedade.contains(QStringLiteral("CODIGO")));
    // A read whose condition leaves a parameter without value.
    EXPECT_TRUE(falha([&] { dao->Retornar<TMarcaTeste>(TCondicaoSQL(QStringLiteral("ID = :ID"))); })
                    .startsWith(QStringLiteral("Não foi possível retornar o registro da tabela CADMARCA_TESTE. ")));
}

TEST_F(DaoGenerico, ErroDoServidorConservaSeusCodigos)
{
    TMarcaTeste m = marca(QStringLiteral("x"));
    // A key other than 0 is kept by the trigger, so inserting this model twice repeats key 1.
    m.Id = 1;
    dao->Inserir(&m);
    try {
        dao->Inserir(&m);
        FAIL() << "chave repetida aceita";
    } catch (const db::EDatabaseError& e) {
        // The DAO puts its own text in front of the error, yet callers can still tell a duplicate
        // key by its code.
        EXPECT_TRUE(e.TemGds(db::gds::unique_key_violation));
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Não foi possível inserir o registro da tabela CADMARCA_TESTE. ")));
    }
    // The DAO goes on after a failed statement.
    m.Id = 2;
    // Key 2 is free, so success here shows that the failed insert left the DAO usable.
    EXPECT_TRUE(dao->Inserir(&m));
}

TEST_F(DaoGenerico, AuditoriaGravadaComTodasAsSuasColunas)
{
    TAuditoria a;
    a.Codempresa = QStringLiteral("01");
    a.Tipopedido = QStringLiteral("51");
    a.Codpedido = QStringLiteral("00000012");
    a.Valor = 150.75;
    a.Motivo = QStringLiteral("Cliente desistiu");
    // The enumerations are checked as raw numbers further down: this one must be stored as 4 and
    // tdNFCe as 2.
    a.Acao = TAuditoria::taCancelamentoSistema;
    a.Data = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
    a.Hora = QStringLiteral("10:20:30");
    a.Sistema = QStringLiteral("KWF");
    a.Tipodocumentopedido = tdNFCe;
    TAuditoriaDaoTeste auditoria(cn.get());
    EXPECT_TRUE(auditoria.Inserir(&a));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ACAO FROM AUDITORIA WHERE CODPEDIDO = '00000012'")).toInt(), 4);
    // No WHERE is needed, as the test counts on this being the one row in the table.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT TIPODOCUMENTOPEDIDO FROM AUDITORIA")).toInt(), 2);
    // The billing date was never set on the model and has to reach the table as NULL.
    EXPECT_TRUE(banco.valor(QStringLiteral("SELECT DATAFATURAMENTO FROM AUDITORIA")).isNull());

    auto lida = auditoria.Retornar<TAuditoria>(TCondicaoSQL(QStringLiteral("CODPEDIDO = '00000012'")));
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Acao, TAuditoria::taCancelamentoSistema);
    EXPECT_EQ(lida->Tipodocumentopedido, tdNFCe);
    EXPECT_EQ(lida->Motivo, QStringLiteral("Cliente desistiu"));
    EXPECT_DOUBLE_EQ(lida->Valor, 150.75);
}

}  // namespace teste_core_db_generic_dao_test

#include "generic_dao_test.moc"
