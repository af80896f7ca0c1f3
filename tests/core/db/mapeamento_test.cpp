// The row mapper and the table DAO base over a real database: what each
// declared fact of a column does to its reading and writing, the catalogue
// asked once per table and connection, and a DAO that is only a declaration.
#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "core/db/dao_tabela.h"
#include "core/db/mapeamento.h"
#include "core/funcoes/objeto_rtti.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// A note of a customer's account, with one column of every fact.
class TNotaTeste {
    // Q_GADGET gives the class the staticMetaObject that TMapeamento::De is handed below, without
    // deriving from QObject. Since these classes live in a .cpp, the .moc include at the end of
    // the file has to stay.
    Q_GADGET
    MOVANTA_TABELA("zero=data")
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA_F(QString, Texto, {}, "blob")
    MOVANTA_COLUNA_F(QString, Cliente, {}, "coluna=CODCLIENTE")
    MOVANTA_COLUNA(QDateTime, Lancamento, {})
    MOVANTA_COLUNA_F(QDateTime, Vencimento, {}, "dia")
    MOVANTA_COLUNA_F(QDateTime, Baixa, {}, "zero=nulo")
    MOVANTA_COLUNA_F(int, Prioridade, 0, "nova")
    MOVANTA_COLUNA_F(QString, Versao, {}, "leitura")
    MOVANTA_COLUNA_F(QString, Resumo, {}, "fora")
    MOVANTA_COLUNA(bool, Lida, false)
};

// The known fact is "nova"; "novo" is not one. The class still compiles, and the mistake only
// shows when TMapeamento::De reads the declaration, which is why nothing but the last test touches
// it.
class TNotaComFatoErrado {
    Q_GADGET
    MOVANTA_COLUNA_F(int, Id, 0, "novo")
};

// A note whose rows are built without its constructor: its defaults and the
// object it lends are a new note's only.
class TNotaCrua {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA_F(QString, Cliente, QStringLiteral("CONSUMIDOR"), "coluna=CODCLIENTE")
    MOVANTA_COLUNA(int, Lida, 1)
    MOVANTA_COLUNA(QDateTime, Lancamento, QDateTime(QDate(2024, 1, 1), QTime(0, 0)))
public:
    // The shared object only shows which constructor ran: the tests look at whether Anexo is set,
    // not at the 7.
    TNotaCrua() : Anexo(std::make_shared<int>(7)) {}
    // The tag picks this overload, which leaves Anexo null. A row read by TNotasCruasDao must come
    // back that way.
    explicit TNotaCrua(db::SemConstrutor) {}
    std::shared_ptr<int> Anexo;
};

// Maps NOTA_TESTE a second time with fewer columns, and with Lida as an int, so that a NULL can be
// told from the default of 1.
class TNotasCruasDao : public db::TDaoModelo<TNotaCrua> {
public:
    explicit TNotasCruasDao(TSQLConnection* c) : TDaoModelo(c, QStringLiteral("NOTA_TESTE"), {QStringLiteral("ID")}) {}
    std::unique_ptr<TNotaCrua> Busca(int Id)
    {
        return Primeiro(TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), Id}}));
    }
};

class TNotasDao : public db::TDaoModelo<TNotaTeste> {
public:
    explicit TNotasDao(TSQLConnection* c) : TDaoModelo(c, QStringLiteral("NOTA_TESTE"), {QStringLiteral("ID")}) {}

    // Gives null when no row has the key, so callers test the pointer before using it.
    std::unique_ptr<TNotaTeste> Busca(int Id)
    {
        return Primeiro(TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), Id}}));
    }
    // Adds the customer's notes to Lista, highest ID first, and returns how many rows it added.
    int DoCliente(const QString& Cliente, TListaDe<TNotaTeste>& Lista)
    {
        return Acrescentar(Lista, TCondicaoSQL(QStringLiteral("CODCLIENTE = :C"), {{QStringLiteral("C"), Cliente}}),
                           QStringLiteral("ID DESC"));
    }
    // Naming ID as the generated column brings the number given by the trigger back into n, which
    // is why n is not const here.
    void Inclui(TNotaTeste& n) { InserirModelo(&n, QStringLiteral("ID")); }
    int Altera(const TNotaTeste& n) { return AtualizarModelo(&n); }
    // Takes the note as const, so no generated key can come back: the tests call it with an Id
    // already set.
    void Grava(const TNotaTeste& n) { GravarModelo(&n); }
    int Exclui(const TNotaTeste& n) { return ExcluirModelo(&n); }
    // With a null model the condition alone picks the rows, instead of the key of one note. The
    // result is the number of rows deleted.
    int ExcluiDoCliente(const QString& Cliente)
    {
        return ExcluirModelo(nullptr, TCondicaoSQL(QStringLiteral("CODCLIENTE = :C"), {{QStringLiteral("C"), Cliente}}));
    }
};

// Each test gets NOTA_TESTE, its generator and its trigger made through banco, then a connection
// of its own for the DAOs. Checks of what was written go through banco, so a DAO that wrote and
// read with the same mistake would still be caught.
class Mapeamento : public TesteComBanco {
protected:
    void SetUp() override
    {
        // PRIORIDADE and RESUMO are left out on purpose, to exercise the "nova" and "fora" facts.
        // The default of VERSAO shows that an insert did not name that column.
        banco.executar(QStringLiteral(
            "CREATE TABLE NOTA_TESTE (ID INTEGER NOT NULL PRIMARY KEY, TEXTO BLOB SUB_TYPE 1, CODCLIENTE VARCHAR(8), "
            "LANCAMENTO DATE, VENCIMENTO DATE, BAIXA DATE, VERSAO VARCHAR(10) DEFAULT 'V1', LIDA INTEGER)"));
        banco.executar(QStringLiteral("CREATE GENERATOR G_NOTA_TESTE"));
        // Only a NULL or zero ID draws from the generator: a new note gets the next number, while
        // one saved with Id 50 keeps 50.
        banco.executar(QStringLiteral(
            "CREATE TRIGGER NOTA_TESTE_BI FOR NOTA_TESTE BEFORE INSERT AS BEGIN "
            "IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(G_NOTA_TESTE, 1); END"));
        cn = banco.novaConexao();
    }
    // The column goes into the SQL as plain text, so an expression such as CHAR_LENGTH(TEXTO)
    // works as well as a name.
    QVariant coluna(const QString& col, int id) const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM NOTA_TESTE WHERE ID = %2").arg(col).arg(id));
    }

    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(Mapeamento, CadaFatoDaColunaValeNaGravacaoENaLeitura)
{
    TNotasDao dao(cn.get());
    TNotaTeste n;
    n.SetTexto(QString(3000, QLatin1Char('x')));
    n.SetCliente(QStringLiteral("00000042"));
    // Lancamento and Baixa get the same value so that only their facts differ: the table's
    // zero=data stores the date, while the column's own zero=nulo overrides it and stores NULL.
    n.SetLancamento(datas::dataZero());
    // The "dia" fact keeps the day only: 10 May at 15:20 must be stored as 10 May at 00:00.
    n.SetVencimento(QDateTime(QDate(2026, 5, 10), QTime(15, 20)));
    n.SetBaixa(datas::dataZero());
    n.SetPrioridade(7);  // the table has no such column yet: not written
    n.SetVersao(QStringLiteral("V9"));
    // Resumo has no column in the table, so the insert would fail if "fora" did not keep it out of
    // the statement.
    n.SetResumo(QStringLiteral("não é coluna"));
    n.SetLida(true);
    dao.Inclui(n);
    ASSERT_GT(n.GetId(), 0);

    EXPECT_EQ(coluna(QStringLiteral("CHAR_LENGTH(TEXTO)"), n.GetId()).toInt(), 3000);
    EXPECT_EQ(coluna(QStringLiteral("CODCLIENTE"), n.GetId()).toString(), QStringLiteral("00000042"));
    EXPECT_EQ(coluna(QStringLiteral("LANCAMENTO"), n.GetId()).toDateTime(), datas::dataZero());  // zero=data (table)
    EXPECT_TRUE(coluna(QStringLiteral("BAIXA"), n.GetId()).isNull());                            // zero=nulo (column)
    EXPECT_EQ(coluna(QStringLiteral("VENCIMENTO"), n.GetId()).toDateTime(), QDateTime(QDate(2026, 5, 10), QTime(0, 0)));
    EXPECT_EQ(coluna(QStringLiteral("VERSAO"), n.GetId()).toString(), QStringLiteral("V1"));  // read-only: the default
    EXPECT_EQ(coluna(QStringLiteral("LIDA"), n.GetId()).toInt(), 1);

    auto lida = dao.Busca(n.GetId());
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->GetTexto().size(), 3000);
    EXPECT_EQ(lida->GetCliente(), QStringLiteral("00000042"));
    EXPECT_TRUE(datas::ehDataZero(lida->GetBaixa()));  // NULL reads as the zero date
    EXPECT_EQ(lida->GetVersao(), QStringLiteral("V1"));
    EXPECT_EQ(lida->GetPrioridade(), 0);  // a newer column the table lacks keeps its value
    EXPECT_TRUE(lida->GetResumo().isEmpty());
    EXPECT_TRUE(lida->GetLida());
}

TEST_F(Mapeamento, ColunaNovaEntraQuandoATabelaATemNaquelaConexao)
{
    TNotasDao dao(cn.get());
    TNotaTeste n;
    n.SetPrioridade(3);
    dao.Inclui(n);

    // The catalogue was asked once for this connection: a column added since
    // is seen only after the connection forgets what it learnt.
    banco.executar(QStringLiteral("ALTER TABLE NOTA_TESTE ADD PRIORIDADE INTEGER"));
    // This save still uses the columns learnt at the insert, so the 3 held by n is left out and
    // the new column stays NULL.
    dao.Grava(n);
    EXPECT_TRUE(coluna(QStringLiteral("PRIORIDADE"), n.GetId()).isNull());
    cn->EsquecerColunas();
    TNotasDao novo(cn.get());
    novo.Grava(n);
    EXPECT_EQ(coluna(QStringLiteral("PRIORIDADE"), n.GetId()).toInt(), 3);
    EXPECT_EQ(novo.Busca(n.GetId())->GetPrioridade(), 3);
    // The table name is accepted in lower case, and a table that does not exist gives an empty set
    // instead of an error.
    EXPECT_TRUE(cn->ColunasDaTabela(QStringLiteral("nota_teste")).contains(QStringLiteral("PRIORIDADE")));
    EXPECT_TRUE(cn->ColunasDaTabela(QStringLiteral("SEM_TABELA")).isEmpty());
}

TEST_F(Mapeamento, DaoDeDeclaracaoLeAlteraGravaEExclui)
{
    TNotasDao dao(cn.get());
    // The trigger numbers these 1, 2 and 3, so customer A owns 1 and 3, and B's note 2 is the one
    // left at the end.
    for (const char* cliente : {"A", "B", "A"}) {
        TNotaTeste n;
        n.SetCliente(QString::fromLatin1(cliente));
        dao.Inclui(n);
    }
    TListaDe<TNotaTeste> doA(true);
    EXPECT_EQ(dao.DoCliente(QStringLiteral("A"), doA), 2);
    ASSERT_EQ(doA.Count(), 2);
    EXPECT_GT(doA.GetItem(0)->GetId(), doA.GetItem(1)->GetId());  // in the order asked

    // Under ID DESC the second item is the older note, ID 1.
    TNotaTeste& primeira = *doA.GetItem(1);
    primeira.SetTexto(QStringLiteral("alterada"));
    EXPECT_EQ(dao.Altera(primeira), 1);
    EXPECT_EQ(dao.Busca(primeira.GetId())->GetTexto(), QStringLiteral("alterada"));

    TNotaTeste nova;
    nova.SetId(50);
    nova.SetCliente(QStringLiteral("C"));
    dao.Grava(nova);  // update or insert on the key
    nova.SetTexto(QStringLiteral("de novo"));
    dao.Grava(nova);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM NOTA_TESTE WHERE ID = 50")).toInt(), 1);
    EXPECT_EQ(dao.Busca(50)->GetTexto(), QStringLiteral("de novo"));

    EXPECT_EQ(dao.Exclui(nova), 1);
    EXPECT_FALSE(dao.Busca(50));
    EXPECT_EQ(dao.ExcluiDoCliente(QStringLiteral("A")), 2);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM NOTA_TESTE")).toInt(), 1);
}

TEST_F(Mapeamento, ModeloLidoSemConstrutorTemSoOQueALinhaDa)
{
    // Only the key gets a value, so every other mapped column is read from a NULL.
    banco.executar(QStringLiteral("INSERT INTO NOTA_TESTE (ID, CODCLIENTE) VALUES (1, NULL)"));
    TNotasCruasDao dao(cn.get());
    const auto lida = dao.Busca(1);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->GetId(), 1);
    EXPECT_EQ(lida->GetCliente(), QString());  // NULL: empty, not the new note's default
    // NULL gives the type's zero here, not the 1 of a new note; likewise Lancamento gives the zero
    // date, not 1 January 2024.
    EXPECT_EQ(lida->GetLida(), 0);
    EXPECT_EQ(lida->GetLancamento(), datas::dataZero());
    EXPECT_FALSE(lida->Anexo);

    const TNotaCrua nova;
    EXPECT_EQ(nova.GetCliente(), QStringLiteral("CONSUMIDOR"));
    EXPECT_EQ(nova.GetLida(), 1);
    EXPECT_TRUE(nova.Anexo);
}

TEST_F(Mapeamento, LeitorExigeAsColunasQueNaoSaoNovas)
{
    const db::TMapeamento& mapa = db::TMapeamento::De(TNotaTeste::staticMetaObject);
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("SELECT ID, CODCLIENTE FROM NOTA_TESTE");
    q.Open();
    // The reader checks the columns when it is built, before any row is read. TEXTO is the first
    // declared column the SELECT lacks; PRIORIDADE is lacking too, but "nova" excuses it.
    EXPECT_EQ(falha([&] { db::TLeitorModelo(mapa, q); }), QStringLiteral("Campo 'TEXTO' não encontrado."));
    TNotaTeste n;
    n.SetTexto(QStringLiteral("fica"));
    // With Ignorar a missing column leaves the property as it was, so the text set beforehand
    // survives the read.
    db::TLeitorModelo(mapa, q, db::ColunaAusente::Ignorar).Ler(&n);
    EXPECT_EQ(n.GetTexto(), QStringLiteral("fica"));

    // The message names the class, the property and the unknown word, which is enough to find the
    // declaration.
    EXPECT_EQ(falha([] { db::TMapeamento::De(TNotaComFatoErrado::staticMetaObject); }),
              QStringLiteral("Fato de coluna desconhecido em TNotaComFatoErrado.Id: novo"));
}

#include "mapeamento_test.moc"
