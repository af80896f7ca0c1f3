/*
 * Reads, updates and deletes DOCUREC rows and answers questions about them, such as whether a key
 * is taken. A read builds its SELECT, passes it through Consulta and hands the query to lista or
 * primeiro, which call criar for the rows they take. criar adds the customer, the linked covenant
 * and two text keys to the mapped columns, then clears the change list. Atualizar binds what that
 * list holds afterwards, so a document must be read first and edited second. The customer and
 * covenant DAOs are shared by the rows read.
 */
#include "model/pagamentos/docurec_dao.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pagamentos/cartcon_dao.h"
#include "model/pedidos/cliente_dao.h"
#include "model/pedidos/falha_dao.h"

namespace {

// The DAO's name as handed to pedidos::FalhaDeEscrita when a write fails.
const char* const kDaoDocurec = "TDocurecDao";

const QString kSelecaoDocurec = QStringLiteral("SELECT * FROM DOCUREC");

// Condition on the four key columns, with its values. The text has no WHERE, so Retornar, Excluir
// and ValidarDocumentoInexistente put it in front themselves. The placeholder names and the value
// names must stay the same.
TCondicaoSQL chaveDocurec(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                            const QString& CodDocto)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE "
                                       "AND TIPODOCTO = :TIPODOCTO AND CODDOCTO = :CODDOCTO"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("CODCLIENTE"), CodCliente},
                         {QStringLiteral("TIPODOCTO"), TipoDocto},
                         {QStringLiteral("CODDOCTO"), CodDocto}});
}

}  // namespace

// The key columns given to the base are the ones chaveDocurec filters by; a change to the key has
// to be made in both places.
TDocurecDao::TDocurecDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("DOCUREC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODCLIENTE"), QStringLiteral("TIPODOCTO"),
                  QStringLiteral("CODDOCTO")})
{
}

TDocurecDao::~TDocurecDao() = default;

// Joins company, customer, document type and number, each trimmed, with no separator. Tipo "P"
// cuts the number after its first hyphen; other values use it whole. With "01", "123", "FT" and
// "4567-2", "F" gives "01123FT4567-2" and "P" gives "01123FT4567-". The customer must already be
// set, since its code is read through GetCliente().
void TDocurecDao::MontarChave(const TDocurec& Docurec, const QString& Tipo, QString& Chave)
{
    try {
        QString documento = Docurec.GetCoddocto().trimmed();
        if (Tipo == QLatin1String("P")) {
            const qsizetype traco = documento.indexOf(QLatin1Char('-'));
            // The hyphen itself is kept. A number without one adds nothing, so "4567" yields a
            // partial key that ends at the document type.
            documento = traco < 0 ? QString() : documento.left(traco + 1);
        }
        Chave = Docurec.GetCodempresa().trimmed() + Docurec.GetCliente()->GetCodcliente().trimmed()
                + Docurec.GetTipodocto().trimmed() + documento;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// Builds one document from the query's current row. The order matters: the customer goes in before
// MontarChave reads its code, and the changes are cleared after the last setter.
std::unique_ptr<TDocurec> TDocurecDao::criar(const db::TLeitorModelo& Leitor, TSQLQuery& Query)
{
    std::unique_ptr<TDocurec> d(Leitor.Novo<TDocurec>());
    // Created at the first row and kept in the DAO, so reading a long list does not build a new
    // pair for each document.
    if (!clientes_) {
        clientes_ = std::make_unique<TClienteDao>(Conexao());
        convenios_ = std::make_unique<TCartconDao>(Conexao());
    }
    const QString codCliente = Query.FieldByName(QStringLiteral("CODCLIENTE")).AsString().trimmed();
    std::shared_ptr<TCliente> cliente = clientes_->RetornaCliente(codCliente);
    if (!cliente) {
        // A document of a customer missing from the register still keeps
        // the code of its key: its writes must find its own row.
        cliente = std::make_shared<TCliente>();
        cliente->SetCodcliente(codCliente);
    }
    d->SetCliente(std::move(cliente));
    const QString codVinculo = Query.FieldByName(QStringLiteral("CODVINCULO")).AsString().trimmed();
    // A blank link means no covenant, so no lookup is made.
    if (!codVinculo.isEmpty())
        d->SetConvenio(convenios_->RetornarCartcon(codVinculo));
    QString chave;
    MontarChave(*d, QStringLiteral("F"), chave);
    d->SetChave(chave);
    MontarChave(*d, QStringLiteral("P"), chave);
    d->SetChaveParcial(chave);
    // Must stay last: filling in a row that was just read is not an edit, and Atualizar would
    // otherwise have those values to write back.
    d->LimparAlteracoes();
    return d;
}

std::unique_ptr<TDocurec> TDocurecDao::CriarDocurec(TSQLQuery& Query)
{
    return criar(db::TLeitorModelo(Mapeamento(), Query), Query);
}

// Reads the rows into a list that owns its documents. No rows gives nullptr and not an empty list,
// so callers must test the result before using it.
std::unique_ptr<TColDocurec> TDocurecDao::lista(TSQLQuery& Query)
{
    auto lista = std::make_unique<TColDocurec>(true);
    Percorrer(Query, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        std::unique_ptr<TDocurec> d = criar(l, Query);
        // The list takes over the document only when it accepts it; a refused one stays with d and
        // is freed at the end of the step.
        if (lista->Adicionar(d.get()))
            d.release();
        return true;
    });
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

// Returns the document of the first row, or nullptr when the query has none.
std::unique_ptr<TDocurec> TDocurecDao::primeiro(TSQLQuery& Query)
{
    std::unique_ptr<TDocurec> d;
    Percorrer(Query, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        d = criar(l, Query);
        // False ends the walk, so later rows are not turned into documents.
        return false;
    });
    return d;
}

// The filter's text is appended as it stands and must bring its own WHERE or ORDER BY; a bare
// condition like the one chaveDocurec returns would not form valid SQL here. An empty text selects
// the whole table.
std::unique_ptr<TColDocurec> TDocurecDao::RetornarLista(const TCondicaoSQL& Filtro)
{
    QString texto = kSelecaoDocurec;
    if (!Filtro.Texto.isEmpty())
        texto += QLatin1Char('\n') + Filtro.Texto;
    return lista(Consulta(texto, Filtro));
}

std::unique_ptr<TDocurec> TDocurecDao::Retornar(const QString& CodEmpresa, const QString& CodCliente,
                                                const QString& TipoDocto, const QString& CodDocto)
{
    const TCondicaoSQL chave = chaveDocurec(CodEmpresa, CodCliente, TipoDocto, CodDocto);
    return primeiro(Consulta(kSelecaoDocurec + QStringLiteral(" WHERE ") + chave.Texto, chave));
}

// Unlike RetornarLista, leaves joining the filter to ComCondicao. The SELECT has no order of its
// own, so which row comes first depends on the filter.
std::unique_ptr<TDocurec> TDocurecDao::RetornarPrimeiro(const TCondicaoSQL& Filtro)
{
    const QString texto = ComCondicao(kSelecaoDocurec, Filtro);
    return primeiro(Consulta(texto, Filtro));
}

std::unique_ptr<TColDocurec> TDocurecDao::RetornarPorDocOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    // The condition is already written in the SELECT; the TCondicaoSQL has an empty text and only
    // carries the parameter values.
    return lista(Consulta(kSelecaoDocurec + QStringLiteral(" WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"),
                          TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                            {QStringLiteral("NUMDOCORIG"), NumDocOrig}})));
}

std::unique_ptr<TColDocurec> TDocurecDao::RetornarDocumentosOrigem(const QString& CodEmpresa,
                                                                   const QString& NumDocOrig)
{
    // A blank company or origin number answers nullptr without a query, the same answer as when
    // nothing matches.
    if (CodEmpresa.trimmed().isEmpty() || NumDocOrig.trimmed().isEmpty())
        return nullptr;
    return RetornarPorDocOrigem(CodEmpresa, NumDocOrig);
}

// Writes the listed changes to the row with the document's key. False means there was nothing to
// write; a database failure is raised instead. True does not tell whether a row matched, as the
// affected count is not looked at.
bool TDocurecDao::Atualizar(const TDocurec& Docurec)
{
    QString sql;
    Docurec.MontarSQLAtualizacao(sql);
    if (sql.isEmpty())
        return false;
    try {
        TSQLQuery& q = Consulta(sql);
        const db::TMapeamento& m = Mapeamento();
        const TObjetoRtti documento(&Docurec);
        for (const TDocurec::Alteracao& a : Docurec.Alteracoes()) {
            TParam& p = q.ParamByName(a.Coluna);
            // A dotted path leads into a linked object, such as the customer, and is no column of
            // this mapping. Such a path, or one the mapping does not know, has its value read
            // through the RTTI object; the others are bound by their mapped column.
            const db::ColunaModelo* coluna = a.Caminho.contains(QLatin1Char('.')) ? nullptr : m.Coluna(a.Caminho);
            if (coluna) {
                db::TMapeamento::Vincular(*coluna, &Docurec, p);
            } else {
                QVariant valor;
                TDocurec::ValorPropriedade(documento, a.Caminho, valor);
                p.Value = valor;
            }
        }
        // The "p" prefix keeps the key's parameters apart from those of the changed columns:
        // pCODDOCTO finds the row, while CODDOCTO would be a new value.
        q.ParamByName(QStringLiteral("pCODEMPRESA")).SetAsString(Docurec.GetCodempresa());
        q.ParamByName(QStringLiteral("pCODCLIENTE")).SetAsString(Docurec.GetCliente()->GetCodcliente());
        q.ParamByName(QStringLiteral("pTIPODOCTO")).SetAsString(Docurec.GetTipodocto());
        q.ParamByName(QStringLiteral("pCODDOCTO")).SetAsString(Docurec.GetCoddocto());
        q.ExecSQL();
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoDocurec, e);
    }
    return true;
}

bool TDocurecDao::AtualizarLista(const TColDocurec& ColDocurec)
{
    for (const TDocurec* d : ColDocurec.Itens())
        if (!Atualizar(*d))
            return false;
    return true;
}

// Deletes by the full key. A key with no row also answers true; only a failure of the statement is
// raised.
bool TDocurecDao::Excluir(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                          const QString& CodDocto)
{
    try {
        const TCondicaoSQL chave = chaveDocurec(CodEmpresa, CodCliente, TipoDocto, CodDocto);
        Consulta(QStringLiteral("DELETE FROM DOCUREC WHERE ") + chave.Texto, chave).ExecSQL();
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoDocurec, e);
    }
    return true;
}

// Finds the invoice number recorded for an origin document, or an empty text when there is none.
// With several matches, FIRST 1 takes one of them in no set order.
QString TDocurecDao::RetornaFatura(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 FATURA FROM DOCURECFATURA WHERE CODEMPRESA = :PCODEMPRESA "
                                           "AND CODCLIENTE = :PCODCLIENTE AND NUMDOCORIG = :PNUMDOCORIG"),
                            TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("PCODCLIENTE"), CodCliente},
                                              {QStringLiteral("PNUMDOCORIG"), NumDocOrig}}));
    q.Open();
    // The value is copied before Close, because the field belongs to the open row.
    const QString fatura = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("FATURA")).AsString();
    q.Close();
    return fatura;
}

// True when neither search counts a document in SITUACAO '2' or '3'. The origin number is tried
// first, across the company's customers; only a count of 0 leads to the search by invoice.
// NumDocOrig comes first here but last in RetornaFatura, and as all are QString a swap would still
// compile.
bool TDocurecDao::DocumentosSemLiquidacao(const QString& NumDocOrig, const QString& CodEmpresa,
                                          const QString& CodCliente)
{
    const auto contar = [this](const QString& Texto, const TCondicaoSQL& Valores) {
        TSQLQuery& q = Consulta(Texto, Valores);
        q.Open();
        // COUNT(*) without grouping returns one row even when nothing matches, so no IsEmpty test
        // is needed.
        const int total = q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
        q.Close();
        return total;
    };
    int total = contar(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA "
                                      "AND NUMDOCORIG = :PNUMDOCORIG AND SITUACAO IN ('2', '3')"),
                       TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                         {QStringLiteral("PNUMDOCORIG"), NumDocOrig}}));
    if (total == 0) {
        // An invoice "4567" covers "4567-1" and "4567-2". A blank one must skip the search, since
        // every number starts with an empty text and all the customer's FT documents would be
        // counted.
        const QString fatura = RetornaFatura(CodEmpresa, CodCliente, NumDocOrig);
        // The invoice's own documents are those whose number begins with the
        // invoice number.
        if (!fatura.trimmed().isEmpty())
            total = contar(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA "
                                          "AND CODCLIENTE = :PCODCLIENTE AND TIPODOCTO = 'FT' "
                                          "AND CODDOCTO STARTING WITH :PFATURA AND SITUACAO IN ('2', '3')"),
                           TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                             {QStringLiteral("PCODCLIENTE"), CodCliente},
                                             {QStringLiteral("PFATURA"), fatura}}));
    }
    return total == 0;
}

// Returns quietly when the key is free and throws when it is taken. The number is trimmed for the
// search, but the message shows it as it was passed.
void TDocurecDao::ValidarDocumentoInexistente(const QString& CodEmpresa, const QString& CodCliente,
                                              const QString& TipoDocto, const QString& CodDocto)
{
    const TCondicaoSQL chave = chaveDocurec(CodEmpresa, CodCliente, TipoDocto, CodDocto.trimmed());
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 1 FROM DOCUREC WHERE ") + chave.Texto, chave);
    q.Open();
    const bool existe = !q.IsEmpty();
    // Closed before the throw, so the query is not left open when the key exists.
    q.Close();
    if (existe)
        throw Exception(QStringLiteral("Já existe um contas a receber cadastrado para o documento \r\"") + TipoDocto
                        + QStringLiteral(" - ") + CodDocto + QStringLiteral("\" para a empresa \"") + CodEmpresa
                        + QStringLiteral("\"."));
}
