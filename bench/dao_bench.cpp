// What the generic DAO costs next to hand-written SQL: 10,000 product rows
// inserted, read back as a list, and read one by one by key, once through
// TGenericDAO (properties bound through the meta-object) and once through a
// TSQLQuery written by hand for the table, in the same run on a fresh
// embedded database. Both sides start from the same model objects and end
// with model objects, each phase in one transaction; each side keeps its
// best of three rounds. The lines give DAO time / hand-written time per phase.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target dao_bench
//   build-bench-release/bench/dao_bench
#include "core/db/condicao_sql.h"
#include "core/db/generic_dao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "dbupgrade/construtor_banco.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Rows per phase, and also the figure linha divides by to get rows per second. Keys are the row
// number padded to six digits, so the VARCHAR(6) column has room up to 999,999 rows.
constexpr int kLinhas = 10000;
constexpr int kRodadas = 3;

// One row of either table. The DAO side reaches the fields through the meta-object, so the
// property names must match the column names apart from case. Q_GADGET is what ties this source to
// the dao_bench.moc include at its end.
class TProdutoBench {
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(double Preco MEMBER Preco)
    Q_PROPERTY(int Estoque MEMBER Estoque)
    Q_PROPERTY(QDateTime Cadastro MEMBER Cadastro)
    Q_PROPERTY(bool Ativo MEMBER Ativo)

public:
    QString Codprod;
    QString Descricao;
    double Preco = 0;
    int Estoque = 0;
    QDateTime Cadastro;
    bool Ativo = false;
};

class TProdutoBenchDao : public TGenericDAO {
public:
    TProdutoBenchDao(TSQLConnection* c, const QString& tabela)
    {
        NomeTabela = tabela;
        Conexao = c;
        ClasseModelo = &TProdutoBench::staticMetaObject;
    }
};

// Runs one statement outside medir, so creating and emptying the tables is never part of a
// measured time.
void executar(TSQLConnection& cn, const QString& sql)
{
    TSQLQuery q(&cn);
    q.SQL() << sql;
    q.ExecSQL();
}

// The hand-written side: the same object built from a row, column by column.
TProdutoBench* lerProduto(TSQLQuery& q)
{
    // The query must stand on a row. The caller owns the returned object, and both callers put it
    // in a unique_ptr at once.
    auto* p = new TProdutoBench;
    p->Codprod = q.FieldByName(QStringLiteral("CODPROD")).AsString();
    p->Descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    p->Preco = q.FieldByName(QStringLiteral("PRECO")).AsFloat();
    p->Estoque = q.FieldByName(QStringLiteral("ESTOQUE")).AsInteger();
    p->Cadastro = q.FieldByName(QStringLiteral("CADASTRO")).AsDateTime();
    // The flag is stored as an integer, 1 or 0, as the insert below writes it.
    p->Ativo = q.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 1;
    return p;
}

// Runs the work in a transaction of its own and returns milliseconds with their fraction:
// 2,500,000 ns gives 2.5. The clock starts after StartTransaction and is read before Commit, so
// neither is counted.
double medir(TSQLConnection& cn, const std::function<void()>& trabalho)
{
    QElapsedTimer relogio;
    cn.StartTransaction({});
    relogio.start();
    trabalho();
    const double ms = relogio.nsecsElapsed() / 1e6;
    cn.Commit({});
    return ms;
}

// With 10,000 rows, 550 ms against 500 ms prints about 18182/s, 20000/s and a ratio of 1.10x;
// above 1 the DAO is the slower side.
void linha(const char* fase, double msDao, double msMao)
{
    std::printf("%-22s DAO %8.0f/s (%6.0f ms)   SQL à mão %8.0f/s (%6.0f ms)   razão %.2fx\n", fase,
                kLinhas / (msDao / 1000), msDao, kLinhas / (msMao / 1000), msMao, msDao / msMao);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("DAO.FDB"));
    ConstruirBancoNovo(caminho);

    // Declared after pasta and therefore destroyed before it, so the connection object is gone
    // when the temporary directory is removed.
    TSQLConnection cn;
    cn.Params << QStringLiteral("Database=") + caminho << QStringLiteral("User_Name=SYSDBA");
    cn.Open();
    // Two tables of the same shape, one per side, so each side inserts the same keys without
    // colliding with the other.
    for (const char* t : {"PRODUTO_DAO", "PRODUTO_SQL"})
        executar(cn, QStringLiteral("CREATE TABLE %1 (CODPROD VARCHAR(6) NOT NULL PRIMARY KEY, DESCRICAO VARCHAR(60), "
                                    "PRECO DOUBLE PRECISION, ESTOQUE INTEGER, CADASTRO DATE, ATIVO INTEGER)")
                         .arg(QLatin1String(t)));

    std::vector<TProdutoBench> produtos(kLinhas);
    const QDateTime inicio(QDate(2020, 1, 1), QTime(8, 0));
    for (int i = 0; i < kLinhas; ++i) {
        TProdutoBench& p = produtos[static_cast<size_t>(i)];
        // Unique keys of fixed width: i = 0 gives 000001 and i = 9999 gives 010000.
        p.Codprod = QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        p.Descricao = QStringLiteral("Produto de teste número %1").arg(i);
        // Prices run from 1.5 to 97.5 in steps of 1, values a double holds exactly.
        p.Preco = 1.5 + i % 97;
        p.Estoque = i % 50;
        p.Cadastro = inicio.addDays(i % 1000);
        p.Ativo = i % 3 != 0;
    }

    TProdutoBenchDao dao(&cn, QStringLiteral("PRODUTO_DAO"));
    // Built once and reused for every row of every round; only the parameter values change between
    // executions.
    TSQLQuery insere(&cn);
    insere.SQL() << QStringLiteral("INSERT INTO PRODUTO_SQL (CODPROD, DESCRICAO, PRECO, ESTOQUE, CADASTRO, ATIVO) "
                                   "VALUES (:CODPROD, :DESCRICAO, :PRECO, :ESTOQUE, :CADASTRO, :ATIVO)");

    // Each side's best of a few rounds, so that a pause of the machine
    // does not count against one of them.
    double insDao = 1e18, insMao = 1e18, listaDao = 1e18, listaMao = 1e18, chaveDao = 1e18, chaveMao = 1e18;
    // Checksums of what each side read back. A round should add 245,000 of stock twice (list and
    // key reads) plus 278,890 characters of descriptions, 768,890 in all.
    qint64 somaDao = 0;
    qint64 somaMao = 0;
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        // Each round inserts the same keys again, so without emptying both tables the second round
        // would violate the primary key.
        executar(cn, QStringLiteral("DELETE FROM PRODUTO_SQL"));
        executar(cn, QStringLiteral("DELETE FROM PRODUTO_DAO"));
        // Reset per round, so the comparison after the loop covers the last round.
        somaDao = somaMao = 0;
        insMao = std::min(insMao, medir(cn, [&] {
            for (const TProdutoBench& p : produtos) {
                insere.ParamByName(QStringLiteral("CODPROD")).SetAsString(p.Codprod);
                insere.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(p.Descricao);
                insere.ParamByName(QStringLiteral("PRECO")).SetAsFloat(p.Preco);
                insere.ParamByName(QStringLiteral("ESTOQUE")).SetAsInteger(p.Estoque);
                insere.ParamByName(QStringLiteral("CADASTRO")).SetAsDateTime(p.Cadastro);
                insere.ParamByName(QStringLiteral("ATIVO")).SetAsInteger(p.Ativo ? 1 : 0);
                insere.ExecSQL();
            }
        }));
        insDao = std::min(insDao, medir(cn, [&] {
            for (TProdutoBench& p : produtos)
                dao.Inserir(&p);
        }));

        listaDao = std::min(listaDao, medir(cn, [&] {
            // The list is local to the timed work, as on the other side, so building the objects,
            // summing them and releasing them all count.
            auto lista = dao.RetornarLista<TProdutoBench>();
            for (const TProdutoBench* p : lista->Itens())
                somaDao += p->Estoque + p->Descricao.size();
        }));
        listaMao = std::min(listaMao, medir(cn, [&] {
            TSQLQuery q(&cn);
            q.SQL() << QStringLiteral("SELECT * FROM PRODUTO_SQL");
            std::vector<std::unique_ptr<TProdutoBench>> lista;
            for (q.Open(); !q.Eof(); q.Next())
                lista.emplace_back(lerProduto(q));
            for (const auto& p : lista)
                somaMao += p->Estoque + p->Descricao.size();
        }));

        chaveDao = std::min(chaveDao, medir(cn, [&] {
            for (const TProdutoBench& p : produtos) {
                // A new condition is built for each key, and that cost belongs to the DAO's time.
                auto lido = dao.Retornar<TProdutoBench>(
                    TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), p.Codprod}}));
                somaDao += lido->Estoque;
            }
        }));
        chaveMao = std::min(chaveMao, medir(cn, [&] {
            // One query serves all keys, reopened with a new value each time; creating it is part
            // of the measured time.
            TSQLQuery q(&cn);
            q.SQL() << QStringLiteral("SELECT * FROM PRODUTO_SQL WHERE CODPROD = :CODPROD");
            for (const TProdutoBench& p : produtos) {
                q.ParamByName(QStringLiteral("CODPROD")).SetAsString(p.Codprod);
                q.Open();
                // Read without testing Eof, which relies on this round's insert phase having
                // stored every key.
                std::unique_ptr<TProdutoBench> lido(lerProduto(q));
                // The row is already copied into lido, so the cursor can be closed before the next
                // key is set.
                q.Close();
                somaMao += lido->Estoque;
            }
        }));
    }

    // Times are printed only if both sides read the same data; a ratio between different results
    // would mean nothing.
    if (somaDao != somaMao) {
        std::printf("os dois lados leram valores diferentes (%lld, %lld)\n", static_cast<long long>(somaDao),
                    static_cast<long long>(somaMao));
        return 1;
    }
    linha("inserção", insDao, insMao);
    linha("leitura da lista", listaDao, listaMao);
    linha("leitura por chave", chaveDao, chaveMao);
    // Sums of each phase's best time, which may come from different rounds. The target is only
    // printed: a ratio above 1.10x still exits with 0.
    const double totalDao = insDao + listaDao + chaveDao;
    const double totalMao = insMao + listaMao + chaveMao;
    std::printf("total: DAO %.0f ms, SQL à mão %.0f ms, razão %.2fx (meta <= 1.10x em cada fase)\n", totalDao,
                totalMao, totalDao / totalMao);
    return 0;
}

#include "dao_bench.moc"
