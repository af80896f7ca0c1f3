/*
 * Reads and writes the supplier table FORNECE at two levels. TFornecedorDaoImpl holds the
 * statements, some through the generic model methods keyed by CODFORNEC, others as SQL of its own
 * with bound values. TFornecedorBO sits above it as one shared object: it creates its DAO at the
 * first search, decides whether a text is a code or a CNPJ/CPF, and puts a prefix on the message
 * of a failed search.
 */
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/db/sql_direto.h"

namespace {

// The pointer lives in a function-local static, so getInstancia and destruirInstancia work on the
// same one, and it starts out empty.
std::unique_ptr<TFornecedorBO>& instancia()
{
    static std::unique_ptr<TFornecedorBO> i;
    return i;
}

}  // namespace

TFornecedorDaoImpl::TFornecedorDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("FORNECE"), {QStringLiteral("CODFORNEC")})
{
}

std::unique_ptr<TFornecedor> TFornecedorDaoImpl::RetornaFornecedor(const QString& Codfornec)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODFORNEC = :CODFORNEC"), {{QStringLiteral("CODFORNEC"), Codfornec}}));
}

std::unique_ptr<TFornecedor> TFornecedorDaoImpl::RetornaFornecedorCondicao(const TCondicaoSQL& Condicao)
{
    return Primeiro(Condicao);
}

TFornecedorBO* TFornecedorBO::getInstancia()
{
    // Also true after destruirInstancia, so a later call builds a new object. Plain new is needed
    // because the constructor is private and std::make_unique could not reach it.
    if (!instancia())
        instancia().reset(new TFornecedorBO());
    return instancia().get();
}

void TFornecedorBO::destruirInstancia()
{
    // Pointers handed out earlier by getInstancia dangle from here on. The DAO goes with the
    // object, so the next one asks TConexao for the connection again.
    instancia().reset();
}

TFornecedorBO::~TFornecedorBO() = default;

std::unique_ptr<TFornecedor> TFornecedorBO::RetornaFornecedor(const QString& CodigoOuCnpj)
{
    try {
        // The DAO is kept for later searches, with the connection TConexao gave at the first one.
        // Creating it inside the try gives a connection failure the same prefix as a failed read.
        if (!dao_)
            dao_ = std::make_unique<TFornecedorDaoImpl>(TConexao::getInstancia()->GetConexao());
        // The length is counted as typed, without trimming: "001234" (6) is searched as a code,
        // while a CPF of 11 digits or a CNPJ of 14 goes to CGCCPF. An empty text also takes the
        // code path.
        if (CodigoOuCnpj.size() < 7)
            return dao_->RetornaFornecedor(CodigoOuCnpj);
        // CGCCPF is compared with the text as given, so punctuation has to match what is stored.
        return dao_->RetornaFornecedorCondicao(
            TCondicaoSQL(QStringLiteral("CGCCPF = :CGCCPF"), {{QStringLiteral("CGCCPF"), CodigoOuCnpj}}));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao buscar fornecedor.\r") + MensagemDe(e));
    }
}

QString TFornecedorBO::RetornaNomeFornecedor(const QString& CodigoOuCnpj)
{
    const auto fornecedor = RetornaFornecedor(CodigoOuCnpj);
    // An unknown supplier and one with an empty name both give an empty text here; call
    // RetornaFornecedor to tell them apart.
    return fornecedor ? fornecedor->GetNome() : QString();
}

QString TFornecedorDaoImpl::RetornaCgccpfDoCliente(const QString& Codcliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CGCCPF FROM FORNECE WHERE CODCLIENTE = :COD");
    q.ParamByName(QStringLiteral("COD")).SetAsString(Codcliente);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString();
}

// The invoice entry form's returns (entryform/specialdocs).

QString TFornecedorDaoImpl::ClienteDoFornecedor(const QString& Codfornec)
{
    // Without a row PrimeiroValor gives an invalid QVariant, which toString turns into an empty
    // text.
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT CODCLIENTE FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"),
                             {{QStringLiteral("PCODFORNEC"), Codfornec}})
        .toString();
}

// The customer register's supplier tie (registers/customers).

void TFornecedorDaoImpl::AmarraClienteFornecedor(const QString& Codcliente, const QString& Codfornec)
{
    // Ties this supplier only; others already tied to the customer stay so until
    // DesamarraOutrosFornecedores is called with this code as Mantido.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("update fornece set codcliente = :codcliente where codfornec = :codfornec "),
                    {{QStringLiteral("codcliente"), Codcliente}, {QStringLiteral("codfornec"), Codfornec}});
}

void TFornecedorDaoImpl::DesamarraOutrosFornecedores(const QString& Codcliente, const QString& Mantido)
{
    // Untied is stored as an empty text, not as NULL.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE FORNECE SET CODCLIENTE = '' WHERE CODCLIENTE = :CODCLIENTE "
                                   "AND CODFORNEC <> :MANTIDO"),
                    {{QStringLiteral("CODCLIENTE"), Codcliente}, {QStringLiteral("MANTIDO"), Mantido}});
}

// The supplier register's writes (registers/partners).

void TFornecedorDaoImpl::InsereFornecedor(const TFornecedor& Fornecedor)
{
    // InserirModelo takes a model it may change, so it gets a copy and the caller's const object
    // stays as it was.
    TFornecedor linha = Fornecedor;
    InserirModelo(&linha);
}

int TFornecedorDaoImpl::AtualizaFornecedor(const TFornecedor& Fornecedor)
{
    return AtualizarModelo(&Fornecedor);
}

int TFornecedorDaoImpl::DesativaFornecedor(const QString& Codfornec)
{
    // The row stays in the table, unlike with ExcluiFornecedor, so a search by code still finds
    // the supplier.
    return db::ExecutarSql(Conexao(), QStringLiteral("UPDATE FORNECE SET ATIVO = 'N' WHERE CODFORNEC = :CODFORNEC"),
                           {{QStringLiteral("CODFORNEC"), Codfornec}});
}

int TFornecedorDaoImpl::ExcluiFornecedor(const QString& Codfornec)
{
    return db::ExecutarSql(Conexao(), QStringLiteral("DELETE FROM FORNECE WHERE CODFORNEC = :CODFORNEC"),
                           {{QStringLiteral("CODFORNEC"), Codfornec}});
}

QString TFornecedorDaoImpl::MaiorCodigo(const QString& Prefixo)
{
    QString sql = QStringLiteral("SELECT MAX(CODFORNEC) FROM FORNECE WHERE SUBSTRING(CODFORNEC FROM 1 FOR 1) <> 'F'");
    QList<QPair<QString, QVariant>> valores;
    // The value is bound only together with its condition, so the text and the list of parameters
    // stay in step. Prefixo "12" adds LIKE '12%'.
    if (!Prefixo.isEmpty()) {
        sql += QStringLiteral(" AND CODFORNEC LIKE :PCODFORNEC");
        valores.append({QStringLiteral("PCODFORNEC"), Prefixo + QLatin1Char('%')});
    }
    // MAX over no rows still returns one row, holding NULL, which becomes an empty text here.
    return db::PrimeiroValor(Conexao(), sql, valores).toString().trimmed();
}

void TFornecedorDaoImpl::AbreFornecedor(TSQLQuery& Query, const QString& Codfornec)
{
    // The caller may pass a query still open on another supplier, so it is closed before its text
    // changes. The parameter can be set only once the new text is in place. Query is left open for
    // the caller to read.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM FORNECE WHERE CODFORNEC = :PCODFORNEC");
    Query.ParamByName(QStringLiteral("PCODFORNEC")).SetAsString(Codfornec);
    Query.Open();
}
