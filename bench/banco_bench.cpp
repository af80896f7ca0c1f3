// What the database wrapper costs. The same work runs twice on a fresh
// embedded database made in a temporary folder: once through the wrapper the
// program's code uses (TQueryBdeDbExpress over a TSQLConnection, named
// parameters, fields by name) and once written by hand against the Firebird
// OO API (statement prepared once, fixed message buffers filled and read at
// their offsets). Each phase is 10,000 inserts or 10,000 keyed selects in one
// transaction. The last line gives wrapper time / hand-written time.
//
// Both sides start from the same rows held as QString/double/int and end with
// the same values, so the hand-written side also pays for the WIN1252
// conversions every caller needs; what the ratio shows is the wrapper's own
// cost.

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/anexo.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "platform/win1252.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <firebird/Interface.h>
#include <ibase.h>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Times two ways of inserting and of selecting the same ten thousand rows, and drops the time of a
// run that failed or moved the wrong data. Ambiente builds the database, the source rows and both
// connections; main points the global g at it, and the four benchmark functions reach their data
// through g. They run their phase inside executarFase and hand a Totais to conferir, which
// compares it with the sums taken while the rows were made. Relator collects the times as runs are
// reported, and razao divides the medians at the end. The database must be prepared before the
// benchmarks run.
constexpr int kLinhas = 10000;
// PRODUTO and the tables of the insert phases are created from this one list, so both sides work
// on equal columns. The codes made in preparar fill all six characters of CODPROD, so the blank
// padding of CHAR adds nothing to the character totals.
constexpr const char* kColunas =
    "(CODPROD CHAR(6) NOT NULL PRIMARY KEY, DESCRICAO VARCHAR(60), PRECO NUMERIC(15,2), QTDE INTEGER)";

struct Linha {
    QString codigo;
    QString descricao;
    double preco;
    int qtde;
};

// What a pass over the rows read or wrote, to check that both sides did the
// whole job and got the same values.
struct Totais {
    int linhas = 0;
    qint64 qtde = 0;
    qint64 caracteres = 0;  // characters of CODPROD and DESCRICAO together
    double preco = 0;

    // Adds one row to the sums. Row 000001 has a description of 32 characters, its trailing blank
    // included, so it adds 38 to caracteres. A null string adds no characters but the line still
    // counts.
    void somar(const QString& codigo, const QString& descricao, double p, int q)
    {
        ++linhas;
        qtde += q;
        caracteres += codigo.size() + descricao.size();
        preco += p;
    }
    bool operator==(const Totais& o) const
    {
        // The prices are added in different orders: as made, as shuffled, or as the server sums
        // them. Doubles then differ in their last bits, so the prices may be less than half a cent
        // apart, while the whole numbers must match exactly.
        return linhas == o.linhas && qtde == o.qtde && caracteres == o.caracteres && std::abs(preco - o.preco) < 0.005;
    }
};

// ---- The hand-written side: the Firebird OO API with nothing in between.

class FirebirdNu {
public:
    // The members are initialised in the order they are declared: the status comes from the master
    // and the wrapper is laid over the status. Reordering the declarations would break this.
    FirebirdNu() : master_(Firebird::fb_get_master_interface()), status_(master_->getStatus()), st_(status_) {}
    ~FirebirdNu()
    {
        // Detaching reports through st_, which writes to status_, so the status can be disposed
        // only after it.
        desanexar();
        status_->dispose();
    }

    // One status wrapper serves the calls of this side. It turns an error status into a thrown
    // FbException, which is why the code here checks no error codes after a call.
    Firebird::ThrowStatusWrapper& st() { return st_; }
    Firebird::IAttachment* att() const { return att_; }

    // escritaAssincrona: switches the database's forced writes off (kept in
    // the file), so the disk's flush time does not hide what is measured.
    void anexar(const QByteArray& caminho, bool escritaAssincrona = false)
    {
        Firebird::IXpbBuilder* dpb =
            master_->getUtilInterface()->getXpbBuilder(&st_, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st_, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&st_, isc_dpb_lc_ctype, "WIN1252");
        dpb->insertInt(&st_, isc_dpb_sql_dialect, 1);
        // Restricts this attachment to the engine plugin loaded in the process, so no network or
        // server process enters the times.
        dpb->insertString(&st_, isc_dpb_config, "Providers=Engine12");
        // The item is sent only on request; without it the attachment leaves the database's own
        // setting as it is.
        if (escritaAssincrona)
            dpb->insertInt(&st_, isc_dpb_force_write, 0);
        Firebird::IProvider* prov = master_->getDispatcher();
        att_ = prov->attachDatabase(&st_, caminho.constData(), dpb->getBufferLength(&st_), dpb->getBuffer(&st_));
        prov->release();
        dpb->dispose();

        // The wrapper's transactions: read committed, waiting on locks.
        Firebird::IXpbBuilder* tpb =
            master_->getUtilInterface()->getXpbBuilder(&st_, Firebird::IXpbBuilder::TPB, nullptr, 0);
        tpb->insertTag(&st_, isc_tpb_write);
        tpb->insertTag(&st_, isc_tpb_read_committed);
        tpb->insertTag(&st_, isc_tpb_rec_version);
        tpb->insertTag(&st_, isc_tpb_wait);
        // The wait has an end: a lock held for more than 60 seconds becomes an error instead of
        // hanging the run.
        tpb->insertInt(&st_, isc_tpb_lock_timeout, 60);
        const auto* b = tpb->getBuffer(&st_);
        // The bytes are copied out because the builder is disposed next, and iniciar sends the
        // same block for each new transaction.
        tpb_.assign(b, b + tpb->getBufferLength(&st_));
        tpb->dispose();
    }

    void desanexar()
    {
        // A null att_ means nothing is attached, so a second call does nothing. main detaches by
        // hand and the destructor then calls this again.
        if (att_) {
            try {
                att_->detach(&st_);
            } catch (const Firebird::FbException&) {
                // A successful detach also gives up the interface. When it throws, the reference
                // is still held and has to be released here.
                att_->release();
            }
            att_ = nullptr;
        }
    }

    Firebird::ITransaction* iniciar()
    {
        return att_->startTransaction(&st_, static_cast<unsigned>(tpb_.size()), tpb_.data());
    }

    void executarDdl(const QByteArray& sql)
    {
        // The change gets a transaction of its own.
        Firebird::ITransaction* tra = iniciar();
        att_->execute(&st_, tra, 0, sql.constData(), 1, nullptr, nullptr, nullptr, nullptr);
        // Until this commit the new table is not visible to other transactions, among them those
        // of the wrapper's connection.
        tra->commit(&st_);
    }

    std::string texto(const Firebird::FbException& e) const
    {
        // Text longer than the buffer is cut to fit. The string returned is a copy, so it outlives
        // buf.
        char buf[1024];
        master_->getUtilInterface()->formatStatus(buf, sizeof buf, e.getStatus());
        return buf;
    }

private:
    Firebird::IMaster* master_;
    Firebird::IStatus* status_;
    Firebird::ThrowStatusWrapper st_;
    Firebird::IAttachment* att_ = nullptr;
    std::vector<unsigned char> tpb_;
};

// Where one value of a message lives.
struct Posicao {
    // Byte offset of the value from the start of the message; for a VARCHAR it is where the
    // two-byte length stands.
    unsigned dado;
    // Byte offset of the two-byte null indicator: zero means a value is present.
    unsigned nulo;
    // Length of the value in bytes, without the length prefix of a VARCHAR: 6 for CODPROD and 60
    // for DESCRICAO.
    unsigned tamanho;
};

// Looks up where column i lives, once per prepared statement, so the loops over the rows work with
// plain offsets. The lowest bit of a type only says that the column may be null and is masked out:
// 449, a nullable VARCHAR, compares as 448. A different type throws before any byte is written or
// read in the wrong layout.
Posicao posicao(Firebird::ThrowStatusWrapper& st, Firebird::IMessageMetadata* m, unsigned i, unsigned tipoEsperado)
{
    // Dialect 1 keeps NUMERIC(15,2) as DOUBLE PRECISION; the code below
    // writes and reads exactly these types.
    if ((m->getType(&st, i) & ~1u) != tipoEsperado)
        throw std::runtime_error("tipo inesperado na mensagem da coluna " + std::to_string(i));
    // These are offsets into one particular message layout; they hold for the metadata object they
    // came from and the buffer sized by it.
    return {m->getOffset(&st, i), m->getNullOffset(&st, i), m->getLength(&st, i)};
}

// A character with no WIN1252 code stops the phase with an error instead of being stored as
// something else.
QByteArray win1252(const QString& texto)
{
    std::optional<QByteArray> b = plataforma::win1252::codificar(texto);
    if (!b)
        throw std::runtime_error("texto fora do WIN1252");
    return *b;
}

// Fills a CHAR value, which has no length of its own and must cover the whole column. 'AB' in a
// CHAR(6) becomes the two letters and four blanks; bytes beyond the column's length are dropped.
void gravarChar(unsigned char* buf, const Posicao& p, const QString& texto)
{
    const QByteArray b = win1252(texto);
    const auto n = std::min<unsigned>(static_cast<unsigned>(b.size()), p.tamanho);
    std::memcpy(buf + p.dado, b.constData(), n);
    // The buffer is reused from row to row, so without the blanks the tail of an earlier, longer
    // value would be stored too.
    std::memset(buf + p.dado + n, ' ', p.tamanho - n);
}

// Fills a VARCHAR value: two bytes of length, then the text. Bytes of a longer earlier row may
// stay behind it, but the length tells the engine where to stop.
void gravarVarchar(unsigned char* buf, const Posicao& p, const QString& texto)
{
    const QByteArray b = win1252(texto);
    // Checked before copying, as a longer text would run over the values that follow in the
    // message.
    if (static_cast<unsigned>(b.size()) > p.tamanho)
        throw std::runtime_error("texto maior que a coluna");
    const auto n = static_cast<quint16>(b.size());
    std::memcpy(buf + p.dado, &n, 2);
    std::memcpy(buf + p.dado + 2, b.constData(), n);
}

// Inserts the rows in one transaction with one prepared statement and one buffer, overwritten for
// each row. Any error rolls the whole phase back and goes on to the caller, so a table never keeps
// part of the rows.
void inserirNu(FirebirdNu& fb, const QString& tabela, const std::vector<Linha>& linhas)
{
    auto& st = fb.st();
    const QByteArray sql =
        ("INSERT INTO " + tabela + " (CODPROD, DESCRICAO, PRECO, QTDE) VALUES (?, ?, ?, ?)").toLatin1();
    Firebird::ITransaction* tra = fb.iniciar();
    Firebird::IStatement* stmt = nullptr;
    Firebird::IMessageMetadata* entrada = nullptr;
    try {
        stmt = fb.att()->prepare(&st, tra, 0, sql.constData(), 1, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        entrada = stmt->getInputMetadata(&st);
        const Posicao cod = posicao(st, entrada, 0, SQL_TEXT);
        const Posicao desc = posicao(st, entrada, 1, SQL_VARYING);
        const Posicao preco = posicao(st, entrada, 2, SQL_DOUBLE);
        const Posicao qtde = posicao(st, entrada, 3, SQL_LONG);
        // The message length comes from the same metadata as the offsets, so the buffer covers
        // each of them.
        std::vector<unsigned char> buffer(entrada->getMessageLength(&st), 0);
        unsigned char* buf = buffer.data();
        // No source value is ever null, so the four indicators are cleared once and stay valid for
        // all the rows.
        for (const Posicao& p : {cod, desc, preco, qtde})
            *reinterpret_cast<short*>(buf + p.nulo) = 0;

        for (const Linha& l : linhas) {
            gravarChar(buf, cod, l.codigo);
            gravarVarchar(buf, desc, l.descricao);
            std::memcpy(buf + preco.dado, &l.preco, sizeof(double));
            // SQL_LONG is a 32-bit integer in the message, so the value goes through a type of
            // exactly that size.
            const qint32 q = l.qtde;
            std::memcpy(buf + qtde.dado, &q, sizeof q);
            stmt->execute(&st, tra, entrada, buf, nullptr, nullptr);
        }
        entrada->release();
        // Each pointer is cleared as soon as it is given up, so that an error in a later step does
        // not release it a second time in the handler.
        entrada = nullptr;
        // Freeing the statement also ends its interface when it succeeds; if it throws, stmt is
        // still set and the handler releases it.
        stmt->free(&st);
        stmt = nullptr;
        tra->commit(&st);
    } catch (...) {
        if (entrada)
            entrada->release();
        if (stmt)
            stmt->release();
        tra->rollback(&st);
        throw;
    }
}

// Looks up each row by its key, in the order of the indexes in ordem, opening one cursor per key
// on a statement prepared once. The totals are built from decoded values, so the time includes
// turning the message back into QString, double and int.
Totais consultarNu(FirebirdNu& fb, const std::vector<Linha>& linhas, const std::vector<int>& ordem)
{
    auto& st = fb.st();
    const char* sql = "SELECT CODPROD, DESCRICAO, PRECO, QTDE FROM PRODUTO WHERE CODPROD = ?";
    Firebird::ITransaction* tra = fb.iniciar();
    Firebird::IStatement* stmt = nullptr;
    Firebird::IMessageMetadata* entrada = nullptr;
    Firebird::IMessageMetadata* saida = nullptr;
    Totais t;
    try {
        stmt = fb.att()->prepare(&st, tra, 0, sql, 1, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        entrada = stmt->getInputMetadata(&st);
        saida = stmt->getOutputMetadata(&st);
        const Posicao chave = posicao(st, entrada, 0, SQL_TEXT);
        const Posicao cod = posicao(st, saida, 0, SQL_TEXT);
        const Posicao desc = posicao(st, saida, 1, SQL_VARYING);
        const Posicao preco = posicao(st, saida, 2, SQL_DOUBLE);
        const Posicao qtde = posicao(st, saida, 3, SQL_LONG);
        std::vector<unsigned char> bufEntrada(entrada->getMessageLength(&st), 0);
        std::vector<unsigned char> bufSaida(saida->getMessageLength(&st), 0);
        unsigned char* in = bufEntrada.data();
        const unsigned char* out = bufSaida.data();
        *reinterpret_cast<short*>(in + chave.nulo) = 0;
        // The lambda keeps the address of the output buffer, whose size must therefore not change
        // while the loop runs.
        auto nulo = [out](const Posicao& p) { return *reinterpret_cast<const short*>(out + p.nulo) != 0; };

        for (const int i : ordem) {
            gravarChar(in, chave, linhas[static_cast<size_t>(i)].codigo);
            Firebird::IResultSet* rs = stmt->openCursor(&st, tra, entrada, in, saida, 0);
            // CODPROD is the primary key, so one fetch is enough. A key with no row adds nothing,
            // the line count ends below 10,000 and conferir reports it.
            if (rs->fetchNext(&st, bufSaida.data()) == Firebird::IStatus::RESULT_OK) {
                // fromRawData makes no copy: the text is decoded straight from the message, which
                // has to happen before the next fetch overwrites it.
                const QString codigo = nulo(cod) ? QString()
                                                 : plataforma::win1252::decodificar(QByteArray::fromRawData(
                                                       reinterpret_cast<const char*>(out + cod.dado), cod.tamanho));
                QString descricao;
                if (!nulo(desc)) {
                    // The length is copied out with memcpy because nothing here promises the
                    // alignment a direct read would need. It tells how many of the column's 60
                    // bytes belong to this row.
                    quint16 n;
                    std::memcpy(&n, out + desc.dado, 2);
                    descricao = plataforma::win1252::decodificar(
                        QByteArray::fromRawData(reinterpret_cast<const char*>(out + desc.dado + 2), n));
                }
                // A null price or quantity stays zero, since the bytes behind a set null indicator
                // mean nothing.
                double p = 0;
                if (!nulo(preco))
                    std::memcpy(&p, out + preco.dado, sizeof p);
                qint32 q = 0;
                if (!nulo(qtde))
                    std::memcpy(&q, out + qtde.dado, sizeof q);
                t.somar(codigo, descricao, p, q);
            }
            // The cursor is closed before the next key, because the same statement opens the next
            // one.
            rs->close(&st);
        }
        saida->release();
        saida = nullptr;
        entrada->release();
        entrada = nullptr;
        stmt->free(&st);
        stmt = nullptr;
        tra->commit(&st);
    } catch (...) {
        if (saida)
            saida->release();
        if (entrada)
            entrada->release();
        if (stmt)
            stmt->release();
        tra->rollback(&st);
        throw;
    }
    return t;
}

// ---- The wrapper's side, written as the program's code writes it.

const TTransactionDesc kDescritor = [] {
    // Starting, committing and rolling back are all given this one descriptor, so they name the
    // same transaction.
    TTransactionDesc d;
    d.TransactionID = 1;
    d.IsolationLevel = xilREADCOMMITTED;
    return d;
}();

void inserirWrapper(TSQLConnection& conexao, const QString& tabela, const std::vector<Linha>& linhas)
{
    // Started outside the try: if the start itself fails there is no transaction to roll back.
    conexao.StartTransaction(kDescritor);
    try {
        // The query lives inside the try block, so it is destroyed before either the commit or the
        // rollback below.
        TQueryBdeDbExpress q(&conexao);
        q.SQL() << QStringLiteral("INSERT INTO %1 (CODPROD, DESCRICAO, PRECO, QTDE)").arg(tabela)
                << QStringLiteral("VALUES (:CODPROD, :DESCRICAO, :PRECO, :QTDE)");
        // The SQL text is set once and stays the same; only the parameter values change. The
        // lookups by name are repeated for each row on purpose, as they are part of the cost being
        // measured.
        for (const Linha& l : linhas) {
            q.ParamByName(QStringLiteral("CODPROD")).SetAsString(l.codigo);
            q.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(l.descricao);
            q.ParamByName(QStringLiteral("PRECO")).SetAsFloat(l.preco);
            q.ParamByName(QStringLiteral("QTDE")).SetAsInteger(l.qtde);
            q.ExecSQL();
        }
    } catch (...) {
        conexao.Rollback(kDescritor);
        throw;
    }
    conexao.Commit(kDescritor);
}

Totais consultarWrapper(TSQLConnection& conexao, const std::vector<Linha>& linhas, const std::vector<int>& ordem)
{
    Totais t;
    conexao.StartTransaction(kDescritor);
    try {
        TQueryBdeDbExpress q(&conexao);
        q.SQL() << QStringLiteral("SELECT CODPROD, DESCRICAO, PRECO, QTDE FROM PRODUTO")
                << QStringLiteral("WHERE CODPROD = :CODPROD");
        // Takes the keys in the same order as consultarNu, so both sides ask the engine for the
        // same sequence of rows.
        for (const int i : ordem) {
            q.ParamByName(QStringLiteral("CODPROD")).SetAsString(linhas[static_cast<size_t>(i)].codigo);
            q.Open();
            // A missing row is skipped, not reported here; the short line count makes conferir
            // fail the run.
            if (q.Eof())
                continue;
            t.somar(q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                    q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                    q.FieldByName(QStringLiteral("PRECO")).AsFloat(),
                    q.FieldByName(QStringLiteral("QTDE")).AsInteger());
        }
        q.Close();
    } catch (...) {
        conexao.Rollback(kDescritor);
        throw;
    }
    conexao.Commit(kDescritor);
    return t;
}

// ---- The database and the rows, made once for the run.

struct Ambiente {
    // Declared first and so destroyed last: the folder deletes its contents when it goes, and the
    // connections below must be closed by then.
    QTemporaryDir pasta;
    QString banco;
    std::vector<Linha> linhas;
    std::vector<int> ordemConsulta;  // every row once, in a fixed shuffled order
    // Summed from the source rows in memory, never from the database, so it is an independent
    // answer for both sides.
    Totais esperado;
    FirebirdNu nu;
    std::unique_ptr<TSQLConnection> conexao;
    int tabelas = 0;

    void preparar()
    {
        if (!pasta.isValid())
            throw std::runtime_error("não foi possível criar a pasta temporária");
        // Settings the connection reads (lock wait) come from this folder.
        qputenv("MOVANTA_HOME", pasta.path().toLocal8Bit());
        banco = pasta.filePath(QStringLiteral("BENCH.FDB"));

        linhas.reserve(kLinhas);
        for (int i = 0; i < kLinhas; ++i) {
            // Row i = 20 gives code 000021, a description ending in XXX (20 % 17 = 3), price
            // 583.80 (20 * 7919 = 158380, whose last five digits are 58380) and quantity 20. The
            // longest description has 52 characters, within the column's 60, and the accented
            // letters make the WIN1252 conversion do real work.
            Linha l{QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')),
                    QStringLiteral("PRODUTO Nº %1 - AÇÃO PROMOCIONAL %2").arg(i + 1).arg(QString(i % 17, QLatin1Char('X'))),
                    static_cast<double>((i * 7919) % 100000) / 100.0, i % 500};
            esperado.somar(l.codigo, l.descricao, l.preco, l.qtde);
            linhas.push_back(std::move(l));
        }
        ordemConsulta.resize(kLinhas);
        for (int i = 0; i < kLinhas; ++i)
            ordemConsulta[static_cast<size_t>(i)] = i;
        std::shuffle(ordemConsulta.begin(), ordemConsulta.end(), std::mt19937(20240501));

        db::OpcoesAnexo o;
        o.banco = banco;
        o.usuario = QStringLiteral("SYSDBA");
        // The file has to exist before either side can attach to it.
        db::Anexo::criarBanco(o);

        const QByteArray caminho = banco.toLocal8Bit();
        // The first attachment is there just to change the write setting; the one opened after it,
        // without the flag, serves the rest of the run.
        nu.anexar(caminho, true);
        nu.desanexar();
        nu.anexar(caminho);
        // The table the selects read, filled once.
        nu.executarDdl(QByteArray("CREATE TABLE PRODUTO ") + kColunas);
        inserirNu(nu, QStringLiteral("PRODUTO"), linhas);

        conexao = std::make_unique<TSQLConnection>();
        conexao->Params << QStringLiteral("Database=") + banco << QStringLiteral("User_Name=SYSDBA");
        // Opened once the PRODUTO table and its rows are committed, so the select phases find
        // them.
        conexao->Open();
    }

    // A fresh empty table for one insert phase, so each phase starts alike.
    QString novaTabela()
    {
        // The counter gives PRODUTO_1, PRODUTO_2 and so on, across both insert benchmarks and
        // their repetitions, so no name is used twice.
        const QString nome = QStringLiteral("PRODUTO_%1").arg(++tabelas);
        nu.executarDdl(("CREATE TABLE " + nome).toLatin1() + ' ' + kColunas);
        return nome;
    }

    // What a query over the whole table sums up to.
    Totais totaisDe(const QString& tabela)
    {
        // CHAR_LENGTH counts characters, which matches QString::size() here because a WIN1252
        // character takes one UTF-16 unit. That makes the server's sums comparable with those of
        // Totais::somar.
        auto& st = nu.st();
        const QByteArray sql = ("SELECT COUNT(*), SUM(QTDE), SUM(CHAR_LENGTH(CODPROD) + CHAR_LENGTH(DESCRICAO)), "
                                "SUM(PRECO) FROM " + tabela)
                                   .toLatin1();
        Firebird::ITransaction* tra = nu.iniciar();
        Firebird::IStatement* stmt =
            nu.att()->prepare(&st, tra, 0, sql.constData(), 1, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        // Everything comes back as DOUBLE PRECISION, whatever the server's own types.
        Firebird::IMetadataBuilder* b = master()->getMetadataBuilder(&st, 4);
        // The added 1 marks the column as nullable. The engine converts each result to this type
        // as it fills the message.
        for (unsigned i = 0; i < 4; ++i)
            b->setType(&st, i, SQL_DOUBLE | 1);
        Firebird::IMessageMetadata* saida = b->getMetadata(&st);
        b->release();
        std::vector<unsigned char> buf(saida->getMessageLength(&st), 0);
        Firebird::IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, saida, 0);
        double v[4] = {0, 0, 0, 0};
        if (rs->fetchNext(&st, buf.data()) == Firebird::IStatus::RESULT_OK) {
            for (unsigned i = 0; i < 4; ++i)
                std::memcpy(&v[i], buf.data() + saida->getOffset(&st, i), sizeof(double));
        }
        rs->close(&st);
        saida->release();
        stmt->free(&st);
        tra->commit(&st);
        Totais t;
        // The whole numbers survive the trip through double exactly: the quantities, for instance,
        // add up to 2,495,000, far below where a double loses units.
        t.linhas = static_cast<int>(v[0]);
        t.qtde = static_cast<qint64>(v[1]);
        t.caracteres = static_cast<qint64>(v[2]);
        t.preco = v[3];
        return t;
    }

    static Firebird::IMaster* master() { return Firebird::fb_get_master_interface(); }
};

// Benchmark functions receive just their State, so the shared environment is reached through this
// pointer. main owns the object and sets the pointer before anything reads it.
Ambiente* g = nullptr;

// A Firebird error is turned into text from its status, through g, so g must already be set, even
// for a failure while the database is being prepared.
std::string textoErro(const std::exception& e)
{
    if (const auto* fb = dynamic_cast<const Firebird::FbException*>(&e))
        return g->nu.texto(*fb);
    return e.what();
}

// Runs one timed phase; a failure stops the benchmark with its message.
template <class Fase>
bool executarFase(benchmark::State& state, Fase fase)
{
    try {
        fase();
        return true;
    } catch (const std::exception& e) {
        // SkipWithError does not leave the caller's loop by itself; the false returned below is
        // what makes the caller break.
        state.SkipWithError(textoErro(e).c_str());
        return false;
    }
}

void conferir(benchmark::State& state, const Totais& obtido)
{
    // An error already recorded is left alone, so its message is not replaced by the one about the
    // totals.
    if (!state.error_occurred() && !(obtido == g->esperado))
        state.SkipWithError("as linhas gravadas ou lidas não conferem com as de origem");
    // Gives the report its rows per second.
    state.SetItemsProcessed(state.iterations() * kLinhas);
}

void Inserts_TQueryBdeDbExpress(benchmark::State& state)
{
    // Made before the timed loop, so creating the table costs the phase nothing. One table serves
    // the whole call, and a second pass would insert the same primary keys again; the registration
    // with one iteration prevents that.
    const QString tabela = g->novaTabela();
    for (auto _ : state) {
        if (!executarFase(state, [&] { inserirWrapper(*g->conexao, tabela, g->linhas); }))
            break;
    }
    // The totals are read back from the table after timing has stopped.
    conferir(state, g->totaisDe(tabela));
}

void Inserts_FirebirdOO(benchmark::State& state)
{
    const QString tabela = g->novaTabela();
    for (auto _ : state) {
        if (!executarFase(state, [&] { inserirNu(g->nu, tabela, g->linhas); }))
            break;
    }
    conferir(state, g->totaisDe(tabela));
}

void Selects_TQueryBdeDbExpress(benchmark::State& state)
{
    Totais t;
    for (auto _ : state) {
        if (!executarFase(state, [&] { t = consultarWrapper(*g->conexao, g->linhas, g->ordemConsulta); }))
            break;
    }
    // The totals were gathered by the timed phase itself, so adding them up is part of the time on
    // both sides.
    conferir(state, t);
}

void Selects_FirebirdOO(benchmark::State& state)
{
    Totais t;
    for (auto _ : state) {
        if (!executarFase(state, [&] { t = consultarNu(g->nu, g->linhas, g->ordemConsulta); }))
            break;
    }
    conferir(state, t);
}

// One iteration is one whole phase (a fresh table each time for the
// inserts); repetitions give the spread.
BENCHMARK(Inserts_TQueryBdeDbExpress)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Inserts_FirebirdOO)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Selects_TQueryBdeDbExpress)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Selects_FirebirdOO)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The console report, keeping each benchmark's times for the ratio line.
class Relator : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            // The library's own aggregates, such as mean and median, also arrive as runs; letting
            // them in would mix them with the measured times.
            if (r.run_type == Run::RT_Iteration) {
                // The function name carries no suffix for iterations or real time, so razao can
                // look it up by the plain name.
                tempos_[r.run_name.function_name].push_back(r.GetAdjustedRealTime());
                processador_[r.run_name.function_name].push_back(r.GetAdjustedCPUTime());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Median of the phase times (or of their processor times); negative
    // when the benchmark did not run.
    double mediana(const std::string& nome, bool Processador = false) const
    {
        const auto& mapa = Processador ? processador_ : tempos_;
        const auto it = mapa.find(nome);
        if (it == mapa.end() || it->second.empty())
            return -1;
        // Sorted as a copy, since the method is const and the stored times keep their order.
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        // With five repetitions this is the third time in order; with four it is the mean of the
        // second and third.
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> tempos_;
    std::map<std::string, std::vector<double>> processador_;
};

// Builds the two names from the phase, so the benchmark functions must keep the form
// Inserts_FirebirdOO; a changed name ends as n/a. Medians of 110 and 100 ms give 1.10x.
std::string razao(const Relator& r, const char* fase, bool Processador = false)
{
    const double wrapper = r.mediana(std::string(fase) + "_TQueryBdeDbExpress", Processador);
    const double nua = r.mediana(std::string(fase) + "_FirebirdOO", Processador);
    // Covers the -1 of a benchmark filtered out or failed, and a zero time that could not be
    // divided by.
    if (wrapper <= 0 || nua <= 0)
        return "n/a";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2fx", wrapper / nua);
    return buf;
}

}  // namespace

int main(int argc, char** argv)
{
    // Defaults first, so the same flags on the command line win.
    std::string repeticoes = "--benchmark_repetitions=5";
    std::string intercalar = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], repeticoes.data(), intercalar.data()};
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    // Initialize takes out the flags it knows and lowers n; what remains is reported as
    // unrecognised and ends the program before any database is made.
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data()))
        return 1;

    Ambiente ambiente;
    // Set before preparar, because textoErro needs it if that fails.
    g = &ambiente;
    try {
        ambiente.preparar();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Falha ao preparar o banco: %s\n", textoErro(e).c_str());
        return 1;
    }

    Relator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    // The processor time moves least with a load beside the run (the
    // embedded engine works in this process, so it counts both sides whole).
    std::printf("\nwrapper/bare (median of the phases; target at most 1.10x)\n");
    std::printf("ratio inserts: %s  selects: %s\n", razao(relator, "Inserts").c_str(),
                razao(relator, "Selects").c_str());
    std::printf("processor time: inserts %s  selects %s\n", razao(relator, "Inserts", true).c_str(),
                razao(relator, "Selects", true).c_str());
    std::fflush(stdout);

    // Both connections are closed here, before ambiente goes out of scope and its folder is
    // deleted.
    ambiente.conexao.reset();
    ambiente.nu.desanexar();
    g = nullptr;
    benchmark::Shutdown();
    return 0;
}
