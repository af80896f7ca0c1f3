/*
 * Reads, writes and deletes receivables, and lowers those of a sale when its goods are exchanged.
 * Whole documents are built in criar, which links customer and covenant, sets the key texts and
 * clears the noted changes last, so that Atualizar sends only what changed afterwards. The
 * exchange methods first turn a line's source document into the NUMDOCORIG text that ties
 * installments to their sale. The balances they note gather in abatimentos_, which AbaterTroca
 * starts afresh and SaldosAbatimentoTroca borrows and puts back.
 */
#include "model/pagamentos/titulos/docurec_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/negocio/ordem_servico.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/cartoes/cartcon_dao.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/caixa/sangria_dao.h"
#include "model/pagamentos/fechamento/troca_financeira.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/produto/comum/falha_produto.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramtrocas.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/falha_dao.h"

namespace {

const char* const kDaoDocurec = "TDocurecDao";

const QString kSelecaoDocurec = QStringLiteral("SELECT * FROM DOCUREC");

// Gives the bare condition on the four key columns, without WHERE, so that the same text serves
// SELECT and DELETE. The values travel with it and are bound by name.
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

// A number of the abatement list, as the system writes decimals.
QString textoDecimal(double Valor)
{
    // Writes up to 15 significant digits, without trailing zeros or thousands marks: 1234.5 gives
    // "1234,5" and 150 gives "150".
    return QString::number(Valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

TDocurecDao::TDocurecDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("DOCUREC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODCLIENTE"), QStringLiteral("TIPODOCTO"),
                  QStringLiteral("CODDOCTO")})
{
}

TDocurecDao::~TDocurecDao() = default;

// Joins the trimmed branch, customer, type and number without separators: "01", "000123", "NF" and
// "12345678-01" give "01000123NF12345678-01". Type "P" gives the partial key, which the
// installments of one document share; any other type gives the full key.
void TDocurecDao::MontarChave(const TDocurec& Docurec, const QString& Tipo, QString& Chave)
{
    try {
        QString documento = Docurec.GetCoddocto().trimmed();
        if (Tipo == QLatin1String("P")) {
            // The partial key keeps the number up to and including its first hyphen, "12345678-"
            // in the example above. A number without a hyphen adds nothing, so the partial key
            // then ends at the document type.
            const qsizetype traco = documento.indexOf(QLatin1Char('-'));
            documento = traco < 0 ? QString() : documento.left(traco + 1);
        }
        Chave = Docurec.GetCodempresa().trimmed() + Docurec.GetCliente()->GetCodcliente().trimmed()
                + Docurec.GetTipodocto().trimmed() + documento;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

std::unique_ptr<TDocurec> TDocurecDao::criar(const db::TLeitorModelo& Leitor, TSQLQuery& Query)
{
    std::unique_ptr<TDocurec> d(Leitor.Novo<TDocurec>());
    // The two DAOs are made at the first need and always together. Only clientes_ is tested, so
    // each place that creates one must create the other, as abaterLinha also does.
    if (!clientes_) {
        clientes_ = std::make_unique<TClienteDao>(Conexao());
        convenios_ = std::make_unique<TCartconDao>(Conexao());
    }
    const QString codCliente = Query.FieldByName(QStringLiteral("CODCLIENTE")).AsString().trimmed();
    // The customer is looked up for each row read, so a long list costs one such call per
    // document.
    std::shared_ptr<TCliente> cliente = clientes_->RetornaCliente(codCliente);
    if (!cliente) {
        // A document of a customer missing from the register still keeps
        // the code of its key: its writes must find its own row.
        cliente = std::make_shared<TCliente>();
        cliente->SetCodcliente(codCliente);
    }
    d->SetCliente(std::move(cliente));
    // A row without a covenant code leaves GetConvenio null, unlike GetCliente, which gives an
    // empty customer; callers must test it.
    const QString codVinculo = Query.FieldByName(QStringLiteral("CODVINCULO")).AsString().trimmed();
    if (!codVinculo.isEmpty())
        d->SetConvenio(convenios_->RetornarCartcon(codVinculo));
    // The keys take the customer code from the linked object, so they are built after SetCliente.
    // Built earlier, they would lack the code, for GetCliente would supply an empty customer.
    QString chave;
    MontarChave(*d, QStringLiteral("F"), chave);
    d->SetChave(chave);
    MontarChave(*d, QStringLiteral("P"), chave);
    d->SetChaveParcial(chave);
    // Must stay after the setters: linking the customer and the covenant has just noted CODCLIENTE
    // and CODVINCULO as changed. Without this, the first update of a document merely read would
    // write those columns back.
    d->LimparAlteracoes();
    return d;
}

// Builds the document from the row the query stands on. Moving the cursor and closing the query
// stay with the caller.
std::unique_ptr<TDocurec> TDocurecDao::CriarDocurec(TSQLQuery& Query)
{
    return criar(db::TLeitorModelo(Mapeamento(), Query), Query);
}

std::unique_ptr<TColDocurec> TDocurecDao::lista(TSQLQuery& Query)
{
    // The list is made as the owner of its documents, so whoever holds it frees them all with it.
    auto lista = std::make_unique<TColDocurec>(true);
    Percorrer(Query, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        std::unique_ptr<TDocurec> d = criar(l, Query);
        // The pointer is released only once the list has taken the document. One refused for a
        // repeated key stays with d and is freed at the end of the step.
        if (lista->Adicionar(d.get()))
            d.release();
        return true;
    });
    // A query without rows gives nullptr, not an empty list, so callers must test the result
    // before going through it.
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TDocurec> TDocurecDao::primeiro(TSQLQuery& Query)
{
    std::unique_ptr<TDocurec> d;
    Percorrer(Query, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        d = criar(l, Query);
        // Returning false ends the walk after the first row, where lista returns true to go on.
        // With no rows the function is not run and d stays null.
        return false;
    });
    return d;
}

// The filter's text is appended as it stands on a new line, so it must bring its own WHERE or
// ORDER BY. An empty text selects the whole table. RetornarPrimeiro differs in that it leaves the
// joining to ComCondicao.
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

std::unique_ptr<TDocurec> TDocurecDao::RetornarPrimeiro(const TCondicaoSQL& Filtro)
{
    const QString texto = ComCondicao(kSelecaoDocurec, Filtro);
    return primeiro(Consulta(texto, Filtro));
}

// The customer is not part of the condition, so documents of the same origin under several
// customers come back together. The condition object has an empty text because the SQL already
// holds the WHERE; it carries only the values.
std::unique_ptr<TColDocurec> TDocurecDao::RetornarPorDocOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return lista(Consulta(kSelecaoDocurec + QStringLiteral(" WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"),
                          TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                            {QStringLiteral("NUMDOCORIG"), NumDocOrig}})));
}

std::unique_ptr<TColDocurec> TDocurecDao::RetornarDocumentosOrigem(const QString& CodEmpresa,
                                                                   const QString& NumDocOrig)
{
    // A blank origin would select every document of the branch that has no origin noted, so blank
    // arguments end here with nullptr and no query.
    if (CodEmpresa.trimmed().isEmpty() || NumDocOrig.trimmed().isEmpty())
        return nullptr;
    return RetornarPorDocOrigem(CodEmpresa, NumDocOrig);
}

// False means that no column was noted as changed and nothing was sent; a failed write leaves
// through FalhaDeEscrita instead. The document is const, so its notes stay: unless the caller
// clears them, a second call sends the same columns again.
bool TDocurecDao::Atualizar(const TDocurec& Docurec)
{
    QString sql;
    MontarSQLAtualizacao(Docurec, sql);
    if (sql.isEmpty())
        return false;
    try {
        TSQLQuery& q = Consulta(sql);
        const db::TMapeamento& m = Mapeamento();
        const TObjetoRtti documento(&Docurec);
        // The parameters bear the names of the noted columns, as MontarSQLAtualizacao wrote them,
        // so the statement and this loop must go through the same list.
        for (const TDocurec::Alteracao& a : Docurec.Alteracoes()) {
            TParam& p = q.ParamByName(a.Coluna);
            // A plain path is looked up in the mapping, which binds the value by what it knows of
            // the column. A dotted path such as "CLIENTE.CODCLIENTE", or a name the mapping does
            // not have, is read from the object by ValorPropriedade and given as a bare value.
            const db::ColunaModelo* coluna = a.Caminho.contains(QLatin1Char('.')) ? nullptr : m.Coluna(a.Caminho);
            if (coluna) {
                db::TMapeamento::Vincular(*coluna, &Docurec, p);
            } else {
                QVariant valor;
                TDocurec::ValorPropriedade(documento, a.Caminho, valor);
                p.Value = valor;
            }
        }
        // The key is taken from the document as it is now, so the row is found only while branch,
        // customer, type and number are those it is stored under. The "p" in front keeps these
        // parameters apart from those of the SET part.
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

// Also true when no row had that key, since the number of rows deleted is not looked at.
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

// An empty text stands for an origin that was not gathered into an invoice.
QString TDocurecDao::RetornaFatura(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 FATURA FROM DOCURECFATURA WHERE CODEMPRESA = :PCODEMPRESA "
                                           "AND CODCLIENTE = :PCODCLIENTE AND NUMDOCORIG = :PNUMDOCORIG"),
                            TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("PCODCLIENTE"), CodCliente},
                                              {QStringLiteral("PNUMDOCORIG"), NumDocOrig}}));
    q.Open();
    const QString fatura = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("FATURA")).AsString();
    q.Close();
    return fatura;
}

// Tells whether nothing of the sale has been settled, in full ("2") or in part ("3"). Receipts may
// be noted on the sale's own documents or on the grouped invoice that replaced them, so both are
// counted. A sale with no documents at all gives true.
bool TDocurecDao::DocumentosSemLiquidacao(const QString& NumDocOrig, const QString& CodEmpresa,
                                          const QString& CodCliente)
{
    // Each count opens and closes its query before the next one starts; both statements must name
    // their result TOTAL.
    const auto contar = [this](const QString& Texto, const TCondicaoSQL& Valores) {
        TSQLQuery& q = Consulta(Texto, Valores);
        q.Open();
        const int total = q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
        q.Close();
        return total;
    };
    // One installment in situation "3" among three open ones gives 1, which already answers false
    // and spares the look-up of the invoice.
    int total = contar(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA "
                                      "AND NUMDOCORIG = :PNUMDOCORIG AND SITUACAO IN ('2', '3')"),
                       TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                         {QStringLiteral("PNUMDOCORIG"), NumDocOrig}}));
    if (total == 0) {
        // The invoice number must not be blank for the second count: every text starts with an
        // empty one, so all the customer's "FT" documents would be counted.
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

// Returns quietly when the key is free and raises when it is taken. The number is trimmed for the
// search, while the message shows it as the caller gave it.
void TDocurecDao::ValidarDocumentoInexistente(const QString& CodEmpresa, const QString& CodCliente,
                                              const QString& TipoDocto, const QString& CodDocto)
{
    const TCondicaoSQL chave = chaveDocurec(CodEmpresa, CodCliente, TipoDocto, CodDocto.trimmed());
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 1 FROM DOCUREC WHERE ") + chave.Texto, chave);
    q.Open();
    // The answer is kept so that the query is closed before the exception can leave.
    const bool existe = !q.IsEmpty();
    q.Close();
    if (existe)
        throw Exception(QStringLiteral("Já existe um contas a receber cadastrado para o documento \r\"") + TipoDocto
                        + QStringLiteral(" - ") + CodDocto + QStringLiteral("\" para a empresa \"") + CodEmpresa
                        + QStringLiteral("\"."));
}

// NumDocOrig is assigned only when an invoice is found; otherwise it keeps what the caller put
// there, and numDocOrigTroca relies on that for its fallback.
void TDocurecDao::RetornaNumDocOrigNota(const QString& CodPedido, QString& NumDocOrig, bool MesmoCliente)
{
    // The join accepts an invoice only when some receivable of its branch has the same issue date
    // and, if asked for, the same customer. An invoice without such a receivable counts as not
    // found.
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT FIRST 1 N.TIPOPEDIDO, N.SERIE, N.NUMNF FROM NFSAIDC N INNER JOIN DOCUREC D "
                       "ON D.CODEMPRESA = N.CODEMPRESA AND D.DT_EMISSAO = N.DT_EMISSAO")
            + (MesmoCliente ? QStringLiteral(" AND D.CODCLIENTE = N.CODCLIENTE") : QString())
            + QStringLiteral(" WHERE N.CODPEDIDO = :CODPEDIDO"),
        TCondicaoSQL({}, {{QStringLiteral("CODPEDIDO"), CodPedido}}));
    q.Open();
    // The three fields are joined as they are: type "55", series "1" and number "00001234" give
    // "55100001234".
    if (!q.IsEmpty())
        NumDocOrig = q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString()
                     + q.FieldByName(QStringLiteral("SERIE")).AsString()
                     + q.FieldByName(QStringLiteral("NUMNF")).AsString();
    q.Close();
}

// Turns the source document of an exchange line into the text its receivables bear in NUMDOCORIG.
// Type "56" is resolved through the invoice, "65" gets the prefix "OS", and other types are first
// looked for as a service order. What matches none of these is the type followed by the number.
QString TDocurecDao::numDocOrigTroca(const QString& Tipo, const QString& Codigo, const QString& CodEmpresa,
                                     const QString& CodCliente, bool MesmoClienteNaNota)
{
    if (Tipo == QLatin1String("56")) {
        // An order without a matching invoice is looked for under its
        // type and number, as other orders are: never under a blank origin,
        // which would take documents of other sales.
        QString numero = Tipo + Codigo;
        // Starts from type and number, which remain when no invoice matches: "56" and "00001234"
        // then give "5600001234".
        RetornaNumDocOrigNota(Codigo, numero, MesmoClienteNaNota);
        return numero;
    }
    if (Tipo == QLatin1String("65"))
        return QStringLiteral("OS") + Codigo;
    // Another document type may still belong to a service order. Its receivables are then under
    // "OS" and the order's id filled to 8 places, not under the type and number of the line.
    const QString idOS = PRetornaIdOS(Conexao(), Tipo, Codigo, CodCliente, CodEmpresa);
    if (!idOS.isEmpty())
        return QStringLiteral("OS") + FStrZero(idOS, 8);
    return Tipo + Codigo;
}

// Adds one line to abatimentos_ when the sale has documents that call for attention, and nothing
// otherwise. It only reads, so it can run both during the abatement and in SaldosAbatimentoTroca,
// which changes nothing.
void TDocurecDao::RegistrarSaldoAbatimento(const QString& NumDocOrig, const QString& CodEmpresa,
                                           const QString& CodCliente, const QString& TipoDoctoOrigem,
                                           const QString& Valor)
{
    // The same three values serve both queries, as both texts end in the condition of daVenda. A
    // parameter added to one must be added to the other.
    const TCondicaoSQL venda({}, {{QStringLiteral("NUMDOCORIG"), NumDocOrig},
                                  {QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("CODCLIENTE"), CodCliente}});
    const QString daVenda = QStringLiteral(" FROM DOCUREC WHERE NUMDOCORIG = :NUMDOCORIG AND CODEMPRESA = :CODEMPRESA "
                                           "AND CODCLIENTE = :CODCLIENTE");
    TSQLQuery& s = Consulta(QStringLiteral("SELECT SUM(VALORPAGO) AS PAGO") + daVenda, venda);
    s.Open();
    // Takes in every document of the sale, whereas the query below looks only at some of them.
    const double pago = s.FieldByName(QStringLiteral("PAGO")).AsFloat();
    s.Close();
    // Counts the documents that are neither in situation "1" nor "6", and those with a bank number
    // whose remittance was not generated; a null GEROUREMESSA counts as not generated. VALORVENDA
    // is taken with MAX because it is the value of the whole sale, which a sum would multiply by
    // the number of installments.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT COUNT(*) AS QUANTOS, MAX(VALORVENDA) AS VENDA") + daVenda
                                + QStringLiteral(" AND ((SITUACAO <> '1' AND SITUACAO <> '6') OR (TRIM(NOSSONUMERO) "
                                                 "<> '' AND COALESCE(GEROUREMESSA, 'N') <> 'S'))"),
                            venda);
    q.Open();
    const int quantos = q.FieldByName(QStringLiteral("QUANTOS")).AsInteger();
    const double valorVenda = q.FieldByName(QStringLiteral("VENDA")).AsFloat();
    q.Close();
    if (quantos == 0)
        return;
    // Six fields parted by "/": origin, branch, customer, source type, value of the exchange and
    // what remains of the sale. For a sale of 300 with 100 paid and an exchange of 50, the last
    // two are "50" and "200". Decimals use the comma, so they do not disturb the separator.
    abatimentos_ << QStringList{NumDocOrig, CodEmpresa, CodCliente, TipoDoctoOrigem, Valor,
                                textoDecimal(valorVenda - pago)}
                        .join(QLatin1Char('/'));
}

// Settles one exchange line in one of two ways: a sale that still has receivables gets them
// reduced, and one without any is paid back through the cash account. The caller supplies the
// transaction, as both ways write to more than one place.
void TDocurecDao::abaterLinha(const QString& CodEmpresaTroca, const TLinhaTrocaFinanceira& Linha)
{
    const QString numDocOrig = numDocOrigTroca(Linha.Tipodoctoorigem, Linha.Coddoctoorigem, CodEmpresaTroca,
                                               Linha.Codclienteorigem, true);
    // Only the existence of a document counts here, whatever its situation: a sale whose
    // installments are all paid still takes the way of the receivables.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 1 AS ACHOU FROM DOCUREC WHERE NUMDOCORIG = :NUMDOCORIG "
                                           "AND CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE"),
                            TCondicaoSQL({}, {{QStringLiteral("NUMDOCORIG"), numDocOrig},
                                              {QStringLiteral("CODEMPRESA"), CodEmpresaTroca},
                                              {QStringLiteral("CODCLIENTE"), Linha.Codclienteorigem}}));
    q.Open();
    const bool temReceber = !q.IsEmpty();
    q.Close();

    if (!temReceber) {
        // Nothing left to reduce: the line is paid back in cash.
        const std::shared_ptr<const TParamtrocas> parametros = TParametrosBO::get()->RetornaParamtrocas();
        // Without exchange parameters the account is left empty and the entry is still written.
        const QString conta = parametros ? parametros->GetABATERFINANCEIROCONTACXDEV() : QString();
        // Creates both DAOs, as criar does: with clientes_ alone set, criar would skip its own
        // creation and find convenios_ null.
        if (!clientes_) {
            clientes_ = std::make_unique<TClienteDao>(Conexao());
            convenios_ = std::make_unique<TCartconDao>(Conexao());
        }
        const std::unique_ptr<TCliente> cliente = clientes_->RetornaCliente(Linha.Codclienteorigem);
        // A customer missing from the register only leaves the name out of the text; the payback
        // goes on.
        const QString historico = TMovimenDao::HistoricoDevolucaoTroca(Linha.Idtroca) + Linha.Tipodoctoorigem
                                  + QStringLiteral(" - ") + Linha.Coddoctoorigem + QStringLiteral(" de ")
                                  + (cliente ? cliente->GetNome() : QString()) + QStringLiteral(";");
        // The cash entry and the change record below belong together and bear the branch of the
        // source document, which can differ from the branch of the exchange used in the search
        // above.
        TMovimenDao(Conexao()).InserirDevolucao(Linha.Codempresadoctoorigem, conta, historico,
                                                Linha.Tipodoctoorigem + Linha.Coddoctoorigem, QStringLiteral("D"),
                                                Linha.Valor);
        TSangriaDao(Conexao()).InserirTrocoTroca(Linha.Codempresadoctoorigem, Linha.Coddoctoorigem, Linha.Idtroca,
                                                 Linha.Valor);
        return;
    }

    // The balance is noted before the procedure runs, so that it shows the sale as it stood before
    // this line touched it.
    RegistrarSaldoAbatimento(numDocOrig, CodEmpresaTroca, Linha.Codclienteorigem, Linha.Tipodoctoorigem,
                             textoDecimal(Linha.Valor));
    TMovirecDao(Conexao()).MarcarDevolucao(CodEmpresaTroca, Linha.Codclienteorigem, numDocOrig);
    try {
        // How the value is spread over the sale's documents is decided inside the database
        // procedure; only the origin, the branch, the customer and the whole value of the line are
        // handed over.
        Consulta(QStringLiteral("EXECUTE PROCEDURE SP_ABATER_DOCUREC_PROPORCIONAL (:PNUMDOCORIG, :PCODEMPRESA, "
                                ":PCODCLIENTE, :PVALORASERABATIDO)"),
                 TCondicaoSQL({}, {{QStringLiteral("PNUMDOCORIG"), numDocOrig},
                                   {QStringLiteral("PCODEMPRESA"), Linha.Codempresadoctoorigem},
                                   {QStringLiteral("PCODCLIENTE"), Linha.Codclienteorigem},
                                   {QStringLiteral("PVALORASERABATIDO"), Linha.Valor}}))
            .ExecSQL();
    } catch (const std::exception& e) {
        produto::FalharComClasse({}, e);
    }
}

// False is returned only when there is no exchange; an exchange without lines gives true.
bool TDocurecDao::AbaterTroca(const ITrocaFinanceira* TrocaCab)
{
    if (!TrocaCab)
        return false;
    // Emptied first, so that afterwards the list holds the balances of this exchange alone.
    abatimentos_.clear();
    const QString codEmpresa = TrocaCab->GetCodempresa();
    const QList<TLinhaTrocaFinanceira> linhas = TrocaCab->GetItens();
    // All lines go through a single call, so the receivables and cash entries of one exchange
    // share a transaction.
    Conexao()->ExecutarEmTransacao([&] {
        for (const TLinhaTrocaFinanceira& linha : linhas) {
            try {
                abaterLinha(codEmpresa, linha);
            } catch (const std::exception& e) {
                produto::FalharComClasse({}, e);
            }
        }
    });
    return true;
}

// Gives the receivables of an exchange's lines the value they had before the abatement. False
// means that the exchange has no lines; true does not say that a document was changed.
bool TDocurecDao::EstornarAbatimentoTroca(const QString& IdTroca)
{
    struct Linha {
        QString codigo, tipo, cliente, empresa;
    };
    // The lines are copied out and the query closed before the work starts, since the loop below
    // runs other queries through the same DAO.
    QList<Linha> linhas;
    TSQLQuery& q = Consulta(QStringLiteral("SELECT I.CODDOCTOORIGEM, I.TIPODOCTOORIGEM, I.CODCLIENTEORIGEM, "
                                           "C.CODEMPRESA FROM TROCA_ITEM I INNER JOIN TROCA_CAB C "
                                           "ON C.IDTROCA = I.IDTROCA WHERE I.IDTROCA = :IDTROCA"),
                            TCondicaoSQL({}, {{QStringLiteral("IDTROCA"), IdTroca}}));
    for (q.Open(); !q.Eof(); q.Next())
        linhas << Linha{q.FieldByName(QStringLiteral("CODDOCTOORIGEM")).AsString(),
                        q.FieldByName(QStringLiteral("TIPODOCTOORIGEM")).AsString(),
                        q.FieldByName(QStringLiteral("CODCLIENTEORIGEM")).AsString(),
                        q.FieldByName(QStringLiteral("CODEMPRESA")).AsString()};
    q.Close();
    if (linhas.isEmpty())
        return false;

    Conexao()->ExecutarEmTransacao([&] {
        for (const Linha& l : linhas) {
            // The invoice is matched here without comparing its customer with the receivable's,
            // unlike in the abatement, which passes true.
            const QString numDocOrig = numDocOrigTroca(l.tipo, l.codigo, l.empresa, l.cliente, false);
            // Looks for the origin alone and takes branch and customer from the first document
            // found. The update below then uses these, not those of the exchange line.
            TSQLQuery& d = Consulta(QStringLiteral("SELECT FIRST 1 NUMDOCORIG, CODEMPRESA, CODCLIENTE FROM DOCUREC "
                                                   "WHERE NUMDOCORIG = :NUMDOCORIG"),
                                    TCondicaoSQL({}, {{QStringLiteral("NUMDOCORIG"), numDocOrig}}));
            d.Open();
            // An origin without receivables has no value to restore, so the line is passed over
            // and the next ones still run.
            if (d.IsEmpty()) {
                d.Close();
                continue;
            }
            // The three fields are copied into the condition before the query is closed, as they
            // cannot be read afterwards.
            const TCondicaoSQL venda({}, {{QStringLiteral("NUMDOCORIG"), d.FieldByName(QStringLiteral("NUMDOCORIG")).AsString()},
                                          {QStringLiteral("CODEMPRESA"), d.FieldByName(QStringLiteral("CODEMPRESA")).AsString()},
                                          {QStringLiteral("CODCLIENTE"), d.FieldByName(QStringLiteral("CODCLIENTE")).AsString()}});
            d.Close();
            try {
                // A document lowered from 100 to 80 holds 100 in VALORORIGABATIMENTO: it returns
                // to 100, is open again and has that column set to 0. The zero makes a repeat
                // harmless, since 100 is not below 0, also when two lines point to the same sale.
                // Documents already sent in a bank remittance keep the lowered value.
                Consulta(QStringLiteral("UPDATE DOCUREC SET VALORDOCTO = VALORORIGABATIMENTO, SITUACAO = '1', "
                                        "VALORORIGABATIMENTO = 0 WHERE NUMDOCORIG = :NUMDOCORIG "
                                        "AND CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE "
                                        "AND COALESCE(GEROUREMESSA, 'N') <> 'S' AND VALORDOCTO < VALORORIGABATIMENTO"),
                         venda)
                    .ExecSQL();
            } catch (const std::exception& e) {
                produto::Falhar(QStringLiteral("Erro ao atualizar abatimento: "), e);
            }
        }
    });
    return true;
}

// Gives the situation of one settled document of the sale, "2" or "3". With both present either
// may come, as the query sets no order, so the caller can rely on something being settled but not
// on how much.
std::optional<QString> TDocurecDao::SituacaoLiquidada(const QString& CodEmpresa, const QString& CodCliente,
                                                      const QString& NumDocOrig)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT SITUACAO FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND CODCLIENTE = "
                              ":CODCLIENTE AND NUMDOCORIG = :NUMDOCORIG AND SITUACAO IN ('2', '3')");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return q.Fields(0).AsString().trimmed();
}

// Counts on the sale's own documents alone. A sale gathered into an invoice also needs
// FaturaDoDocumento followed by ContaLiquidadosDaFatura, the pair of steps that
// DocumentosSemLiquidacao makes in one call.
int TDocurecDao::ContaLiquidadosDoDocumento(const QString& CodEmpresa, const QString& NumDocOrig)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG "
                              "AND SITUACAO IN ('2', '3')");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

// The installments of an invoice are found by the start of their number, so Fatura must not be
// empty: an empty prefix fits every "FT" document of the customer.
int TDocurecDao::ContaLiquidadosDaFatura(const QString& CodEmpresa, const QString& CodCliente, const QString& Fatura)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND CODCLIENTE = "
                              ":CODCLIENTE AND TIPODOCTO = 'FT' AND CODDOCTO STARTING WITH :FATURA AND SITUACAO "
                              "IN ('2', '3')");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("FATURA")).SetAsString(Fatura);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

// Empty when the origin has no invoice; test the result before handing it to
// ContaLiquidadosDaFatura.
QString TDocurecDao::FaturaDoDocumento(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 FATURA FROM DOCURECFATURA WHERE CODEMPRESA = :CODEMPRESA AND "
                              "CODCLIENTE = :CODCLIENTE AND NUMDOCORIG = :NUMDOCORIG");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString();
}

void TDocurecDao::MontarSQLAtualizacao(const TDocurec& Docurec, QString& Sql)
{
    // An empty text is the sign by which Atualizar knows that there is nothing to send, so
    // whatever the caller's string held is dropped first.
    Sql.clear();
    const QList<TDocurec::Alteracao>& alteracoes = Docurec.Alteracoes();
    if (alteracoes.isEmpty())
        return;
    Sql = QStringLiteral("UPDATE DOCUREC SET\r");
    // Each column gives its name to its parameter: changes of VALORPAGO and SITUACAO become
    // "VALORPAGO = :VALORPAGO," and "SITUACAO = :SITUACAO". The noted names go into the SQL as
    // they are, so RegistrarAlteracao must be given real column names of DOCUREC.
    for (int i = 0; i < alteracoes.size(); ++i) {
        const QString& c = alteracoes.at(i).Coluna;
        Sql += QStringLiteral("    ") + c + QStringLiteral(" = :") + c;
        if (i < alteracoes.size() - 1)
            Sql += QLatin1Char(',');
        Sql += QStringLiteral("\r\n");
    }
    // The prefixed names let a key column stand in the SET part and in the condition with separate
    // parameters. Atualizar binds these four by hand, so a change here needs the same change
    // there.
    Sql += QStringLiteral("WHERE\r"
                          "    CODEMPRESA = :pCODEMPRESA\r"
                          "AND CODCLIENTE = :pCODCLIENTE\r"
                          "AND TIPODOCTO  = :pTIPODOCTO \r"
                          "AND CODDOCTO   = :pCODDOCTO  \r");
}

// Overwrites all five bank columns, so an empty argument blanks its column instead of keeping the
// old value. It works on the row directly: a TDocurec already read keeps its former bank data. A
// key without a row changes nothing and is not reported.
void TDocurecDao::AtualizaDadosBancarios(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                                         const QString& CodCliente, const QString& CodBanco, const QString& CodCart,
                                         const QString& Agencia, const QString& Conta, const QString& NossoNumero)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral(
        "Update Docurec Set CodBanco = :PCodBanco, Agencia = :PAgencia, Conta = :PConta, CodCart = :PCodCart, "
        "NossoNumero = :PNossoNumero Where Docurec.CodEmpresa = :PCodEmpresa and Docurec.CodCliente = :PCodCliente "
        "and Docurec.TipoDocto = :PTipoDocto and Docurec.CodDocto = :PCodDocto");
    q.ParamByName(QStringLiteral("PCodBanco")).SetAsString(CodBanco);
    q.ParamByName(QStringLiteral("PAgencia")).SetAsString(Agencia);
    q.ParamByName(QStringLiteral("PConta")).SetAsString(Conta);
    q.ParamByName(QStringLiteral("PCodCart")).SetAsString(CodCart);
    q.ParamByName(QStringLiteral("PNossoNumero")).SetAsString(NossoNumero);
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCodCliente")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("PTipoDocto")).SetAsString(TipoDocto);
    q.ParamByName(QStringLiteral("PCodDocto")).SetAsString(CodDocto);
    q.ExecSQL();
}

// Each entry holds branch, customer, type and number in this order, the order in which Retornar
// and Excluir take them.
QList<QStringList> TDocurecDao::DocumentosAVista(const QString& CodEmpresa, const QString& NumDocOrig)
{
    TSQLQuery d(Conexao());
    d.SQL() << QStringLiteral("SELECT CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO FROM DOCUREC WHERE CODEMPRESA = :E "
                              "AND TIPODOCTO = 'AV' AND NUMDOCORIG = :N ORDER BY CODDOCTO");
    d.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    d.ParamByName(QStringLiteral("N")).SetAsString(NumDocOrig);
    d.Open();
    QList<QStringList> documentos;
    for (; !d.Eof(); d.Next())
        documentos << QStringList{d.Fields(0).AsString(), d.Fields(1).AsString(), d.Fields(2).AsString(),
                                  d.Fields(3).AsString()};
    d.Close();
    return documentos;
}

// Removes the "AV" documents of the origin whatever their situation, settled ones included, and
// for any customer. A caller that must keep paid documents has to check before.
void TDocurecDao::ExcluiAVistaDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    TSQLQuery& q =
        Consulta(QStringLiteral("DELETE FROM DOCUREC WHERE CODEMPRESA = :E AND TIPODOCTO = 'AV' AND NUMDOCORIG = :O"),
                 TCondicaoSQL({}, {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("O"), NumDocOrig}}));
    q.ExecSQL();
}

// The text is appended to the query's SQL, so the caller must pass a query that is closed and has
// no text yet. It is left open on the first row, in no set order, for the caller to read and
// close.
void TDocurecDao::AbreParcelasDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumDocOrig)
{
    Query.SQL() << QStringLiteral("SELECT CODDOCTO, DT_VENCIMENTO, VALORDOCTO, VALORDESC FROM DOCUREC WHERE "
                                  "CODEMPRESA = :E AND NUMDOCORIG = :O");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("O")).SetAsString(NumDocOrig);
    Query.Open();
}

// Lists the installments of a sale by due date, together with their total, from one query. The
// invoice form finds them by the exact origin, the service order form by an "OS" origin and the
// start of the document number.
TRecebiveisNFe TDocurecDao::RetornaRecebiveisNFe(const QString& CodEmpresa, const QString& Chave,
                                                 const QString& CodCliente, const QDate& Emissao, bool Inclusivo,
                                                 bool OrdemServico)
{
    // For an issue on 10 March, an installment due that same day is listed only with ">="; ">"
    // leaves it out as paid on the spot.
    const QString op = Inclusivo ? QStringLiteral(">=") : QStringLiteral(">");
    QString sql;
    // Each text holds %1 once or twice, and a single arg call fills every place. In the invoice
    // form each installment is net of what was returned: 100 with 20 returned is listed as 80. In
    // the service order form the date limits the installments but not the total.
    if (!OrdemServico)
        sql = QStringLiteral("SELECT CODDOCTO, DT_VENCIMENTO, VALORDOCTO - COALESCE(VALORDEVOL, 0) AS VALORDOCTO, "
                             "DT_EMISSAO, (SELECT SUM(D2.VALORDOCTO) FROM DOCUREC D2 WHERE D2.CODEMPRESA = "
                             "DOCUREC.CODEMPRESA AND D2.NUMDOCORIG = DOCUREC.NUMDOCORIG AND D2.CODCLIENTE = "
                             "DOCUREC.CODCLIENTE AND D2.DT_VENCIMENTO %1 :EMISSAO) AS VALORRECEBER FROM DOCUREC "
                             "WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :CHAVE AND CODCLIENTE = :CODCLIENTE "
                             "AND DT_VENCIMENTO %1 :EMISSAO ORDER BY DT_VENCIMENTO")
                  .arg(op);
    else
        sql = QStringLiteral("SELECT CODDOCTO, DT_VENCIMENTO, VALORDOCTO, DT_EMISSAO, (SELECT SUM(D2.VALORDOCTO) "
                             "FROM DOCUREC D2 WHERE D2.CODEMPRESA = :CODEMPRESA AND D2.CODCLIENTE = :CODCLIENTE AND "
                             "D2.NUMDOCORIG STARTING WITH 'OS' AND D2.CODDOCTO STARTING WITH :CHAVE) AS VALORRECEBER "
                             "FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND "
                             "NUMDOCORIG STARTING WITH 'OS' AND CODDOCTO STARTING WITH :CHAVE AND DT_VENCIMENTO %1 "
                             ":EMISSAO ORDER BY DT_VENCIMENTO")
                  .arg(op);
    TSQLQuery q(Conexao());
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CHAVE")).SetAsString(Chave);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    // Set to midnight, so that the comparison with the due dates turns on the day and not on an
    // hour.
    q.ParamByName(QStringLiteral("EMISSAO")).SetAsDateTime(QDateTime(Emissao, QTime(0, 0)));
    q.Open();
    TRecebiveisNFe r;
    for (; !q.Eof(); q.Next()) {
        r.Parcelas.append({q.FieldByName(QStringLiteral("CODDOCTO")).AsString(),
                           q.FieldByName(QStringLiteral("DT_VENCIMENTO")).AsDateTime().date(),
                           q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date(),
                           q.FieldByName(QStringLiteral("VALORDOCTO")).AsFloat()});
        // The subquery repeats the same total on every row, so it is assigned, not added up.
        // Without rows it keeps its initial value.
        r.ValorReceber = q.FieldByName(QStringLiteral("VALORRECEBER")).AsFloat();
    }
    q.Close();
    return r;
}


// Turns a "DP" document into the "NF" of an invoice by rewriting type and number, which are part
// of its key. The row is found by the old key, so a TDocurec read before no longer matches it. Due
// date, discount and paid amount stay as they were.
void TDocurecDao::PassaDuplicataParaNota(const QString& CodEmpresa, const QString& CodCliente, const QString& Duplicata,
                                         const QString& NumNF, const QString& Origem, const QDateTime& Emissao,
                                         double Valor)
{
    TSQLQuery r(Conexao());
    r.SQL() << QStringLiteral("UPDATE DOCUREC SET CODDOCTO = :PNUMNF, TIPODOCTO = 'NF', NUMDOCORIG = :PORIGEM, "
                              "DT_EMISSAO = :PDT_EMISSAO, VALORVENDA = :PVALOR, VALORDOCTO = :PVALOR WHERE "
                              "CODEMPRESA = :PCODEMPRESA AND CODCLIENTE = :PCODCLIENTE AND TIPODOCTO = 'DP' AND "
                              "CODDOCTO = :PDUPLICATA");
    r.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    r.ParamByName(QStringLiteral("PORIGEM")).SetAsString(Origem);
    r.ParamByName(QStringLiteral("PDT_EMISSAO")).SetAsDateTime(Emissao);
    // Named twice in the statement and bound once: the sale value and the document value become
    // equal, which suits a sale with a single document.
    r.ParamByName(QStringLiteral("PVALOR")).SetAsFloat(Valor);
    r.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    r.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    r.ParamByName(QStringLiteral("PDUPLICATA")).SetAsString(Duplicata);
    r.ExecSQL();
}

// Columns that a new receivable starts with alike are constants in the text: returned value,
// commission, advance rate and extra expenses 0, order "1", Sist_Manu "S" and no slip issued.
// Failures are not caught, so the database's error reaches the generation unchanged.
void TDocurecDao::InserirDaCondicao(const TLinhaCondicao& Linha)
{
    // Prepared once for all the rows a generation writes through this DAO.
    TSQLQuery& q = Consulta(QStringLiteral(
        "Insert Into DocuRec (CodEmpresa, CodCliente, TipoDocto, CodDocto, Dt_Venda, Dt_Emissao, Dt_Vencimento, "
        "CodMoeda, ValorVenda, ValorDocto, ValorDesc, ValorPago, ValorDevol, NossoNumero, Numord, NumDocOrig, "
        "CodBanco, CodVendedor, CodCart, Comissao, ContaCxa, EmitiuBoleta, Sist_Manu, Situacao, Observacao, CodOper, "
        "Ordem, TxAntecip, DespAdic, TipoVinculo, CodVinculo, CodPlanoVinculo, CodFormaVinculo, TaxaRetencao, "
        "CodProj, CodAutorizacao, DoctoAutorizacao) Values (:CodEmpresa, :CodCliente, :TipoDocto, :CodDocto, "
        ":Dt_Venda, :Dt_Emissao, :Dt_Vencimento, :CodMoeda, :ValorVenda, :ValorDocto, :ValorDesc, :ValorPago, 0, "
        ":NossoNumero, :Numord, :NumDocOrig, :CodBanco, :CodVendedor, :CodCart, 0, :ContaCxa, '', 'S', :Situacao, "
        ":Observacao, :CodOper, '1', 0, 0, :TipoVinculo, :CodVinculo, :CodPlanoVinculo, :CodFormaVinculo, "
        ":TaxaRetencao, :CodProj, :CodAutorizacao, :DoctoAutorizacao)"), TCondicaoSQL({}, {}));
    // Since the statement is kept between rows, every parameter has to be set on each call; one
    // left out could carry over the value of the row before.
    q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(Linha.CodEmpresa);
    q.ParamByName(QStringLiteral("CodCliente")).SetAsString(Linha.CodCliente);
    q.ParamByName(QStringLiteral("TipoDocto")).SetAsString(Linha.TipoDocto);
    q.ParamByName(QStringLiteral("CodDocto")).SetAsString(Linha.CodDocto);
    q.ParamByName(QStringLiteral("Dt_Venda")).SetAsDateTime(Linha.Dt_Venda);
    q.ParamByName(QStringLiteral("Dt_Emissao")).SetAsDateTime(Linha.Dt_Emissao);
    q.ParamByName(QStringLiteral("Dt_Vencimento")).SetAsDateTime(Linha.Dt_Vencimento);
    q.ParamByName(QStringLiteral("CodMoeda")).SetAsString(Linha.CodMoeda);
    q.ParamByName(QStringLiteral("ValorVenda")).SetAsFloat(Linha.ValorVenda);
    q.ParamByName(QStringLiteral("ValorDocto")).SetAsFloat(Linha.ValorDocto);
    q.ParamByName(QStringLiteral("ValorDesc")).SetAsFloat(Linha.ValorDesc);
    q.ParamByName(QStringLiteral("ValorPago")).SetAsFloat(Linha.ValorPago);
    q.ParamByName(QStringLiteral("NossoNumero")).SetAsString(Linha.NossoNumero);
    q.ParamByName(QStringLiteral("Numord")).SetAsString(Linha.Numord);
    q.ParamByName(QStringLiteral("NumDocOrig")).SetAsString(Linha.NumDocOrig);
    q.ParamByName(QStringLiteral("CodBanco")).SetAsString(Linha.CodBanco);
    q.ParamByName(QStringLiteral("CodVendedor")).SetAsString(Linha.CodVendedor);
    q.ParamByName(QStringLiteral("CodCart")).SetAsString(Linha.CodCart);
    q.ParamByName(QStringLiteral("ContaCxa")).SetAsString(Linha.ContaCxa);
    q.ParamByName(QStringLiteral("Situacao")).SetAsString(Linha.Situacao);
    q.ParamByName(QStringLiteral("Observacao")).SetAsString(Linha.Observacao);
    q.ParamByName(QStringLiteral("CodOper")).SetAsString(Linha.CodOper);
    q.ParamByName(QStringLiteral("TipoVinculo")).SetAsString(Linha.TipoVinculo);
    q.ParamByName(QStringLiteral("CodVinculo")).SetAsString(Linha.CodVinculo);
    q.ParamByName(QStringLiteral("CodPlanoVinculo")).SetAsString(Linha.CodPlanoVinculo);
    q.ParamByName(QStringLiteral("CodFormaVinculo")).SetAsString(Linha.CodFormaVinculo);
    q.ParamByName(QStringLiteral("TaxaRetencao")).SetAsFloat(Linha.TaxaRetencao);
    q.ParamByName(QStringLiteral("CodProj")).SetAsInteger(Linha.CodProj);
    q.ParamByName(QStringLiteral("CodAutorizacao")).SetAsString(Linha.CodAutorizacao);
    q.ParamByName(QStringLiteral("DoctoAutorizacao")).SetAsString(Linha.DoctoAutorizacao);
    q.ExecSQL();
}

// Used by the entry form's header (TCabecalhoDigEmNf and its parts).
double TDocurecDao::TotalDebitoVencido(const QString& CodEmpresa, const QString& CodCliente, const QDateTime& Data)
{
    // Adds what is open on the documents in situations "1", "3" and "5": 100 with 30 paid and 50
    // untouched give 120. One due exactly at Data is not yet counted. COALESCE keeps a row with a
    // null amount in the sum, and a customer without such documents gives 0, as the null sum
    // converts to it.
    return db::PrimeiroValor(Conexao(),
                             QStringLiteral("SELECT SUM(COALESCE(VALORDOCTO, 0) - COALESCE(VALORDESC, 0) - "
                                            "COALESCE(VALORPAGO, 0)) FROM DOCUREC WHERE CODEMPRESA = :PCodEmpresa AND "
                                            "CODCLIENTE = :PCodCliente AND SITUACAO IN ('1', '3', '5') AND "
                                            "DT_VENCIMENTO < :PData"),
                             {{QStringLiteral("PCodEmpresa"), CodEmpresa},
                              {QStringLiteral("PCodCliente"), CodCliente},
                              {QStringLiteral("PData"), Data}})
        .toDouble();
}

// Takes every installment whose number begins with the budget's code, so CodOrc must not be empty,
// or all the customer's documents of that type would change. Bank "9999" is the value that
// RenumeraPlu reads as held by no bank.
void TDocurecDao::DevolveOrcamentoACarteira(const QString& CodEmpresa, const QString& CodCliente,
                                            const QString& TipoDocto, const QString& CodOrc)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE DOCUREC SET CODBANCO = '9999', CODCART = '999' WHERE CODEMPRESA = "
                                   ":CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND TIPODOCTO = :TIPODOCTO AND "
                                   "CODDOCTO STARTING WITH :CODORC"),
                    {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("CODCLIENTE"), CodCliente},
                     {QStringLiteral("TIPODOCTO"), TipoDocto},
                     {QStringLiteral("CODORC"), CodOrc}});
}

// Gives the lines that AbaterTroca would note for the exchange, without lowering or paying
// anything. As nothing is written between the lines, two lines of the same sale show the same
// remaining balance.
QStringList TDocurecDao::SaldosAbatimentoTroca(const ITrocaFinanceira* TrocaCab)
{
    if (!TrocaCab)
        return {};
    // RegistrarSaldoAbatimento can only add to abatimentos_, so the member is borrowed as a work
    // list, and the balances of an earlier abatement are set aside to be put back.
    const QStringList anteriores = abatimentos_;
    abatimentos_.clear();
    const QString codEmpresa = TrocaCab->GetCodempresa();
    try {
        for (const TLinhaTrocaFinanceira& linha : TrocaCab->GetItens()) {
            const QString numDocOrig = numDocOrigTroca(linha.Tipodoctoorigem, linha.Coddoctoorigem, codEmpresa,
                                                       linha.Codclienteorigem, true);
            TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 1 AS ACHOU FROM DOCUREC WHERE NUMDOCORIG = "
                                                   ":NUMDOCORIG AND CODEMPRESA = :CODEMPRESA AND CODCLIENTE = "
                                                   ":CODCLIENTE"),
                                    TCondicaoSQL({}, {{QStringLiteral("NUMDOCORIG"), numDocOrig},
                                                      {QStringLiteral("CODEMPRESA"), codEmpresa},
                                                      {QStringLiteral("CODCLIENTE"), linha.Codclienteorigem}}));
            q.Open();
            const bool temReceber = !q.IsEmpty();
            q.Close();
            // Lines without a receivable are left out, as AbaterTroca pays them back in cash and
            // notes no balance for them.
            if (temReceber)
                RegistrarSaldoAbatimento(numDocOrig, codEmpresa, linha.Codclienteorigem, linha.Tipodoctoorigem,
                                         textoDecimal(linha.Valor));
        }
    } catch (...) {
        // Put back on failure too, so that an error here does not cost the caller the balances of
        // the last abatement.
        abatimentos_ = anteriores;
        throw;
    }
    // Copied before the member gets its earlier content back; in the other order the result would
    // be lost.
    QStringList saldos = abatimentos_;
    abatimentos_ = anteriores;
    return saldos;
}
