/*
 * Reads and writes CREDITOS, where a "C" row is a credit and "M" rows are its uses. The first part
 * works with TCreditos objects, to which ler attaches the branch; the second works with flat
 * TLinhaCredito rows for an entry screen. Three methods move the used amount of an existing
 * credit: Aproveitar adds to it under a row lock, PAtualizaValorAproveitado recomputes it from the
 * M rows, and DevolveAproveitamento subtracts from it. Aproveitar runs its own work through
 * ExecutarEmTransacao; the other writes leave the transaction to the caller.
 */
#include "model/pagamentos/titulos/creditos_dao.h"
#include "core/db/sql_direto.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/falha_escrita.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <QHash>
#include <cmath>

namespace {

const char* const kDaoCreditos = "TCreditosDaoImpl";

// Names all the mapped columns plus CODEMPRESA, which ler needs for the branch lookup. A column
// added to TCreditos has to be added here too, as ler asks for an error when one is absent.
const QString kSelecaoCreditos = QStringLiteral(
    "SELECT CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, "
    "DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO, USUALTERACAO, USUARIOINC, DATAHORAINC, FORMORIGEMREGISTRO, "
    "NUMVALECOMPRAS, VALIDADE, VALORRESERVADO, IDFECHAMENTOCAIXA, CODTURNO, CODEMPRESAORIGEM FROM CREDITOS");

// Seven columns, without CODEMPRESAORIGEM. Excluir, BuscaLinha and AlteraLinha use it as it
// stands; chaveDoCredito adds the origin branch as an eighth.
const QString kChaveCreditos = QStringLiteral(
    "CODEMPRESA = :CODEMPRESA AND TIPODOCUMENTO = :TIPODOCUMENTO AND DOCUMENTO = :DOCUMENTO "
    "AND CODCLIENTE = :CODCLIENTE AND TIPOREGISTRO = :TIPOREGISTRO AND TIPODOCUMENTOBAIXA = :TIPODOCUMENTOBAIXA "
    "AND DOCUMENTOBAIXA = :DOCUMENTOBAIXA");

// No key column is among these, so Atualizar cannot move a row to another key. The parameters
// carry the column names, which lets the model binder fill them.
const QString kValoresCreditos = QStringLiteral(
    "DATAMOVIMENTO = :DATAMOVIMENTO, VALORMOVIMENTO = :VALORMOVIMENTO, VALORAPROVEITADO = :VALORAPROVEITADO, "
    "USUALTERACAO = :USUALTERACAO, USUARIOINC = :USUARIOINC, DATAHORAINC = :DATAHORAINC, "
    "FORMORIGEMREGISTRO = :FORMORIGEMREGISTRO, NUMVALECOMPRAS = :NUMVALECOMPRAS, VALIDADE = :VALIDADE, "
    "VALORRESERVADO = :VALORRESERVADO, IDFECHAMENTOCAIXA = :IDFECHAMENTOCAIXA, CODTURNO = :CODTURNO");

// The origin branch a row is written with: its own when none is given.
QString origemDoCredito(const TCreditos& Creditos)
{
    return Creditos.GetCodEmpresaOrigem().isEmpty() ? Creditos.CodEmpresa() : Creditos.GetCodEmpresaOrigem();
}

// Balances are compared to the cent, so the float dust of earlier sums never
// refuses a use that the screen showed as covered.
qint64 centavosDoCredito(double Valor)
{
    // For example 0.1 + 0.2 is slightly more than 0.3 as a double, yet both round to 30 cents and
    // compare as equal.
    return std::llround(Valor * 100.0);
}

// A customer's document as the values of :E, :C, :T and :P (branch,
// customer, kind and number).
QList<QPair<QString, QVariant>> chaveDoDocumento(const QString& CodEmpresa, const QString& CodCliente,
                                                 const QString& TipoDocumento, const QString& Documento)
{
    // The names are short because the same values meet different columns: :T and :P are matched to
    // the write-off document in one sum and to the credit's own document in the other.
    return {{QStringLiteral("E"), CodEmpresa},
            {QStringLiteral("C"), CodCliente},
            {QStringLiteral("T"), TipoDocumento},
            {QStringLiteral("P"), Documento}};
}

// The sum in the first column of the query; 0 without a row or a value.
double somaLida(TSQLQuery& Query)
{
    Query.Open();
    const QVariant v = Query.IsEmpty() ? QVariant() : Query.Fields(0).AsVariant();
    Query.Close();
    return v.toDouble();
}

}  // namespace

TCreditosDaoImpl::TCreditosDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CREDITOS"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPODOCUMENTO"), QStringLiteral("DOCUMENTO"),
                  QStringLiteral("CODCLIENTE"), QStringLiteral("TIPOREGISTRO"), QStringLiteral("TIPODOCUMENTOBAIXA"),
                  QStringLiteral("DOCUMENTOBAIXA"), QStringLiteral("CODEMPRESAORIGEM")})
{
}

TCreditosDaoImpl::~TCreditosDaoImpl() = default;

// Reads the rows first and attaches the branches afterwards, so no branch lookup runs while the
// cursor is being walked. Returns null when nothing was read; SoPrimeiro stops after the first
// row.
std::unique_ptr<TColCreditos> TCreditosDaoImpl::ler(TSQLQuery& Query, bool SoPrimeiro)
{
    auto lista = std::make_unique<TColCreditos>();
    QStringList filiais;
    // The row and its branch code are added in the same step, so filiais[i] belongs to item i of
    // the list. TCreditos has no field for CODEMPRESA, so the code is kept aside here.
    Percorrer(Query, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        lista->Adicionar(l.Novo<TCreditos>());
        filiais << Query.FieldByName(QStringLiteral("CODEMPRESA")).AsString().trimmed();
        return !SoPrimeiro;
    });
    if (lista->Count() == 0)
        return nullptr;
    // One lookup per branch code, however many rows share it.
    QHash<QString, std::shared_ptr<TFiliais>> lidas;
    for (int i = 0; i < lista->Count(); ++i) {
        const QString& codigo = filiais[i];
        // Tests for the key, not the value, so a code whose lookup found no branch is not looked
        // up a second time.
        if (!lidas.contains(codigo)) {
            // Created when first needed and then kept for later reads by this DAO.
            if (!filiais_)
                filiais_ = std::make_unique<TFiliaisDao>(Conexao());
            // An empty code is stored as a null branch without any lookup; CodEmpresa() of such a
            // credit is then empty.
            lidas.insert(codigo, codigo.isEmpty() ? nullptr : std::shared_ptr<TFiliais>(filiais_->Busca(codigo)));
        }
        lista->GetItem(i)->SetFilial(lidas.value(codigo));
    }
    return lista;
}

// Filtro.Texto is the condition without the word WHERE. A blank one reads the whole table, and no
// rows gives null rather than an empty list.
std::unique_ptr<TColCreditos> TCreditosDaoImpl::RetornarLista(const TCondicaoSQL& Filtro)
{
    QString texto = kSelecaoCreditos;
    if (!Filtro.Texto.trimmed().isEmpty())
        texto += QStringLiteral("\n where ") + Filtro.Texto;
    return ler(Consulta(texto, Filtro), false);
}

std::unique_ptr<TCreditos> TCreditosDaoImpl::RetornarPrimeiro(const TCondicaoSQL& Filtro)
{
    try {
        // Unlike RetornarLista, a blank condition is refused, since the first row of the whole
        // table would be an arbitrary credit. The refusal is thrown inside the try, so it too
        // comes out after "Erro ao buscar créditos."
        if (Filtro.Texto.trimmed().isEmpty())
            throw Exception(QStringLiteral("Nenhuma condição informada."));
        auto lista = ler(Consulta(kSelecaoCreditos + QStringLiteral("\n where ") + Filtro.Texto, Filtro), true);
        if (!lista)
            return nullptr;
        // The list owns its rows and dies here, so the caller gets a copy; the copy shares the
        // same branch object.
        return std::make_unique<TCreditos>(*lista->GetItem(0));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao buscar créditos.\r") + MensagemDe(e));
    }
}

// Says whether a row with this key exists. When the parameter for using credits in all branches is
// "S", CodEmpresa is ignored and a row of any branch counts; without parameters, the branch is
// compared.
bool TCreditosDaoImpl::Existe(const QString& CodEmpresa, const QString& TipoDocumento, const QString& Documento,
                              const QString& CodCliente, const QString& TipoRegistro,
                              const QString& TipoDocumentoBaixa, const QString& DocumentoBaixa)
{
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const bool todasFiliais = paratlm && paratlm->GetUsarcreditotodasfiliais() == QLatin1String("S");
    QString texto = kSelecaoCreditos + QStringLiteral(
        " WHERE TIPODOCUMENTO = :TIPODOCUMENTO AND DOCUMENTO = :DOCUMENTO AND CODCLIENTE = :CODCLIENTE "
        "AND TIPOREGISTRO = :TIPOREGISTRO AND TIPODOCUMENTOBAIXA = :TIPODOCUMENTOBAIXA "
        "AND DOCUMENTOBAIXA = :DOCUMENTOBAIXA");
    QList<QPair<QString, QVariant>> valores{{QStringLiteral("TIPODOCUMENTO"), TipoDocumento},
                                            {QStringLiteral("DOCUMENTO"), Documento},
                                            {QStringLiteral("CODCLIENTE"), CodCliente},
                                            {QStringLiteral("TIPOREGISTRO"), TipoRegistro},
                                            {QStringLiteral("TIPODOCUMENTOBAIXA"), TipoDocumentoBaixa},
                                            {QStringLiteral("DOCUMENTOBAIXA"), DocumentoBaixa}};
    // The condition and its value are added together, so the text never has a parameter without a
    // value, or the reverse.
    if (!todasFiliais) {
        texto += QStringLiteral(" And CODEMPRESA = :CODEMPRESA");
        valores.append({QStringLiteral("CODEMPRESA"), CodEmpresa});
    }
    TSQLQuery& q = Consulta(texto, TCondicaoSQL({}, valores));
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

// Writes the row from the mapped fields, then sets the two branch columns by hand. True means that
// the database reported an affected row.
bool TCreditosDaoImpl::Inserir(const TCreditos& Creditos)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral(
            "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
            "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO, USUALTERACAO, "
            "USUARIOINC, DATAHORAINC, FORMORIGEMREGISTRO, NUMVALECOMPRAS, VALIDADE, VALORRESERVADO, "
            "IDFECHAMENTOCAIXA, CODTURNO, CODEMPRESAORIGEM) VALUES (:CODEMPRESA, :TIPODOCUMENTO, :DOCUMENTO, "
            ":CODCLIENTE, :TIPOREGISTRO, :TIPODOCUMENTOBAIXA, :DOCUMENTOBAIXA, :DATAMOVIMENTO, :VALORMOVIMENTO, "
            ":VALORAPROVEITADO, :USUALTERACAO, :USUARIOINC, :DATAHORAINC, :FORMORIGEMREGISTRO, :NUMVALECOMPRAS, "
            ":VALIDADE, :VALORRESERVADO, :IDFECHAMENTOCAIXA, :CODTURNO, :CODEMPRESAORIGEM)"));
        db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Creditos);
        // The binder has no field for CODEMPRESA, which comes from the branch object. The origin
        // is set after the binder so that an empty one is replaced by the row's own branch.
        q.ParamByName(QStringLiteral("CODEMPRESA")).Value = Creditos.CodEmpresa();
        q.ParamByName(QStringLiteral("CODEMPRESAORIGEM")).Value = origemDoCredito(Creditos);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDaoCreditos, e);
    }
}

// The full key of a credit's row. The origin goes through the same fallback as in Inserir: a
// credit of branch 01 with an empty origin is stored with 01 and is looked for with 01.
TCondicaoSQL TCreditosDaoImpl::chaveDoCredito(const TCreditos& Creditos) const
{
    return TCondicaoSQL(kChaveCreditos + QStringLiteral(" AND CODEMPRESAORIGEM = :CODEMPRESAORIGEM"),
                        {{QStringLiteral("CODEMPRESA"), Creditos.CodEmpresa()},
                         {QStringLiteral("TIPODOCUMENTO"), Creditos.GetTipodocumento()},
                         {QStringLiteral("DOCUMENTO"), Creditos.GetDocumento()},
                         {QStringLiteral("CODCLIENTE"), Creditos.GetCodcliente()},
                         {QStringLiteral("TIPOREGISTRO"), Creditos.GetTiporegistro()},
                         {QStringLiteral("TIPODOCUMENTOBAIXA"), Creditos.GetTipodocumentobaixa()},
                         {QStringLiteral("DOCUMENTOBAIXA"), Creditos.GetDocumentobaixa()},
                         {QStringLiteral("CODEMPRESAORIGEM"), origemDoCredito(Creditos)}});
}

// Rewrites all the non-key columns with what the object holds, VALORAPROVEITADO included. To spend
// part of a credit use Aproveitar, which starts from the amount in the database instead.
bool TCreditosDaoImpl::Atualizar(const TCreditos& Creditos)
{
    try {
        const TCondicaoSQL chave = chaveDoCredito(Creditos);
        TSQLQuery& q = Consulta(QStringLiteral("UPDATE CREDITOS SET ") + kValoresCreditos + QStringLiteral(" WHERE ") + chave.Texto);
        db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Creditos);
        // The key values must come after the binder: it would otherwise put the object's empty
        // origin over the resolved one, and the WHERE would miss the row.
        for (const auto& [nome, valor] : chave.Parametros)
            q.ParamByName(nome).Value = valor;
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("atualizar", kDaoCreditos, e);
    }
}

// Deletes by the seven key columns. The origin branch is not compared, so rows that differ just in
// that column go together. False means that nothing matched.
bool TCreditosDaoImpl::Excluir(const QString& CodEmpresa, const QString& TipoDocumento, const QString& Documento,
                               const QString& CodCliente, const QString& TipoRegistro,
                               const QString& TipoDocumentoBaixa, const QString& DocumentoBaixa)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM CREDITOS WHERE ") + kChaveCreditos,
                                TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("TIPODOCUMENTO"), TipoDocumento},
                                                  {QStringLiteral("DOCUMENTO"), Documento},
                                                  {QStringLiteral("CODCLIENTE"), CodCliente},
                                                  {QStringLiteral("TIPOREGISTRO"), TipoRegistro},
                                                  {QStringLiteral("TIPODOCUMENTOBAIXA"), TipoDocumentoBaixa},
                                                  {QStringLiteral("DOCUMENTOBAIXA"), DocumentoBaixa}}));
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoCreditos, e);
    }
}

// Spends Valor from a credit: locks its C row, checks the balance in the database, adds to the
// used amount and then refreshes the caller's object. The balance that the object arrived with is
// not trusted, as another station may have spent from the credit since it was read.
void TCreditosDaoImpl::Aproveitar(TCreditos& Credito, double Valor)
{
    // Zero or a negative value does nothing, so this method cannot be used to give an amount back;
    // DevolveAproveitamento does that.
    if (Valor <= 0)
        return;
    // The copy serves to build the key. It is forced to the credit row's own values (kind "C",
    // write-off "0" / "00000000"), so the caller's object may carry other values there and keeps
    // them.
    TCreditos credito = Credito;
    credito.SetTiporegistro(QStringLiteral("C"));
    credito.SetTipodocumentobaixa(QStringLiteral("0"));
    credito.SetDocumentobaixa(QStringLiteral("00000000"));
    credito.SetCodEmpresaOrigem(origemDoCredito(Credito));
    const TCondicaoSQL chave = chaveDoCredito(credito);
    // Declared outside the lambda because the object is updated from them once the transaction is
    // over.
    double movimento = 0;
    double aproveitado = 0;
    Conexao()->ExecutarEmTransacao([&] {
        bool achou = false;
        try {
            // The lock holds until the transaction ends: a second station
            // reading this credit to spend it waits here, and then fails.
            TSQLQuery& q = Consulta(QStringLiteral("SELECT VALORMOVIMENTO, VALORAPROVEITADO FROM CREDITOS WHERE ")
                                        + chave.Texto + QStringLiteral(" WITH LOCK"),
                                    chave);
            q.Open();
            if (!q.IsEmpty()) {
                achou = true;
                movimento = q.FieldByName(QStringLiteral("VALORMOVIMENTO")).AsFloat();
                aproveitado = q.FieldByName(QStringLiteral("VALORAPROVEITADO")).AsFloat();
            }
            // The amounts are already in local variables, so the query can be closed before
            // Consulta is asked for the UPDATE.
            q.Close();
        } catch (const std::exception& e) {
            pagamentos::FalhaDeEscrita("atualizar", kDaoCreditos, e);
        }
        // This check and the next stand outside the try blocks, so their messages reach the user
        // as written and not wrapped as a write failure. Throwing inside the lambda also keeps the
        // UPDATE from running.
        if (!achou)
            throw Exception(QStringLiteral("Crédito não encontrado."));
        // With a value of 100.00 and 30.00 already used, 70.00 passes (7000 against 7000 cents)
        // and 70.01 is refused (7001 against 7000).
        if (centavosDoCredito(Valor) > centavosDoCredito(movimento - aproveitado))
            throw Exception(QStringLiteral("Saldo do crédito insuficiente: saldo %1, valor utilizado %2.")
                                .arg(formatoBR::numero(movimento - aproveitado, 2), formatoBR::numero(Valor, 2)));
        try {
            TSQLQuery& u = Consulta(QStringLiteral("UPDATE CREDITOS SET VALORAPROVEITADO = :NOVO, "
                                                   "USUALTERACAO = :USUALTERACAO WHERE ") + chave.Texto,
                                    chave);
            // Adds to the amount read under the lock: 30.00 used plus 70.00 now gives 100.00.
            u.ParamByName(QStringLiteral("NOVO")).Value = aproveitado + Valor;
            u.ParamByName(QStringLiteral("USUALTERACAO")).Value = Credito.GetUsualteracao();
            u.ExecSQL();
        } catch (const std::exception& e) {
            pagamentos::FalhaDeEscrita("atualizar", kDaoCreditos, e);
        }
    });
    // Reached after the transaction returns, so an exception leaves the object as it was. Both
    // fields are set because either may have been out of date, and Saldo() is computed from the
    // two.
    Credito.SetValormovimento(movimento);
    Credito.SetValoraproveitado(aproveitado + Valor);
}

// Lists the documents that used the credits of one document, as pairs of kind and number. The
// match is by document number alone, so uses from any branch, customer or document kind come back;
// no uses gives an empty list.
QList<QPair<QString, QString>> TCreditosDaoImpl::RetornaBaixasDocumento(const QString& Documento)
{
    QList<QPair<QString, QString>> baixas;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA FROM CREDITOS "
                              "WHERE DOCUMENTO = :DOCUMENTO AND TIPOREGISTRO = 'M'");
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(Documento);
    for (q.Open(); !q.Eof(); q.Next())
        baixas << qMakePair(q.FieldByName(QStringLiteral("TIPODOCUMENTOBAIXA")).AsString(),
                            q.FieldByName(QStringLiteral("DOCUMENTOBAIXA")).AsString());
    q.Close();
    return baixas;
}

// Sums the M rows written off by this document, that is, how much credit it consumed.
double TCreditosDaoImpl::SomaUsadosNoDocumento(const QString& CodEmpresa, const QString& CodCliente,
                                               const QString& TipoDocumento, const QString& Documento)
{
    return somaLida(Consulta(QStringLiteral("SELECT SUM(VALORMOVIMENTO) FROM CREDITOS WHERE CODEMPRESA = :E AND "
                                            "CODCLIENTE = :C AND TIPOREGISTRO = 'M' AND TIPODOCUMENTOBAIXA = :T AND "
                                            "DOCUMENTOBAIXA = :P"),
                             TCondicaoSQL({}, chaveDoDocumento(CodEmpresa, CodCliente, TipoDocumento, Documento))));
}

// The counterpart of SomaUsadosNoDocumento: it sums the C rows that this document gave rise to, so
// the document is matched in TIPODOCUMENTO and DOCUMENTO, not in the write-off columns.
double TCreditosDaoImpl::SomaGeradosNoDocumento(const QString& CodEmpresa, const QString& CodCliente,
                                                const QString& TipoDocumento, const QString& Documento)
{
    return somaLida(Consulta(QStringLiteral("SELECT SUM(VALORMOVIMENTO) FROM CREDITOS WHERE CODEMPRESA = :E AND "
                                            "CODCLIENTE = :C AND TIPOREGISTRO = 'C' AND TIPODOCUMENTO = :T AND "
                                            "DOCUMENTO = :P"),
                             TCondicaoSQL({}, chaveDoDocumento(CodEmpresa, CodCliente, TipoDocumento, Documento))));
}

// Loads a search into the caller's query and leaves it open for reading. Filtros holds pairs of
// column name and value. The names go straight into the SQL text, so they must be real columns of
// CREDITOS; the values travel as parameters.
void TCreditosDaoImpl::LocalizaCreditos(TSQLQuery& Query, const QList<QPair<QString, QString>>& Filtros)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM CREDITOS");
    bool primeiro = true;
    for (const auto& [coluna, valor] : Filtros) {
        // Skipped filters do not clear the flag, so WHERE goes to the first filter that is used. A
        // value of spaces is not empty here and does filter.
        if (valor.isEmpty())
            continue;
        // For the column DOCUMENTO this gives (DOCUMENTO = :PDOCUMENTO).
        Query.SQL() << (primeiro ? QStringLiteral("WHERE ") : QStringLiteral("AND "))
                           + QStringLiteral("(%1 = :P%1)").arg(coluna);
        primeiro = false;
    }
    // A second pass, because the parameters can be filled once the whole text is in place. It has
    // to skip the same empty values as the first, or it would ask for parameters that the text
    // does not have.
    for (const auto& [coluna, valor] : Filtros)
        if (!valor.isEmpty())
            Query.ParamByName(QStringLiteral("P") + coluna).SetAsString(valor);
    Query.Open();
}

// --- the credit entry screen -------------------------------------------------------------------

namespace {

// The columns of TLinhaCredito, shared by the reads and the INSERT. Five columns of
// kSelecaoCreditos are left out (FORMORIGEMREGISTRO, NUMVALECOMPRAS, VALIDADE, VALORRESERVADO and
// IDFECHAMENTOCAIXA), so IncluiLinha gives them no value.
const QString kColunasLinha = QStringLiteral(
    "CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, "
    "DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO, USUALTERACAO, USUARIOINC, DATAHORAINC, CODTURNO, "
    "CODEMPRESAORIGEM");

// The names match the parameters of kChaveCreditos, so the two are used together.
QList<QPair<QString, QVariant>> valoresDaChave(const TChaveCredito& C)
{
    return {{QStringLiteral("CODEMPRESA"), C.CodEmpresa},
            {QStringLiteral("TIPODOCUMENTO"), C.TipoDocumento},
            {QStringLiteral("DOCUMENTO"), C.Documento},
            {QStringLiteral("CODCLIENTE"), C.CodCliente},
            {QStringLiteral("TIPOREGISTRO"), C.TipoRegistro},
            {QStringLiteral("TIPODOCUMENTOBAIXA"), C.TipoDocumentoBaixa},
            {QStringLiteral("DOCUMENTOBAIXA"), C.DocumentoBaixa}};
}

// Opens the query, turns its rows into TLinhaCredito and closes it. Texts are trimmed, so the
// padding of fixed-width columns does not reach the key or later comparisons.
QList<TLinhaCredito> linhasLidas(TSQLQuery& q)
{
    QList<TLinhaCredito> linhas;
    auto t = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString().trimmed(); };
    for (q.Open(); !q.Eof(); q.Next()) {
        TLinhaCredito l;
        // Filled by position: the order here must follow the order of the fields in TChaveCredito.
        l.Chave = {t("CODEMPRESA"),   t("TIPODOCUMENTO"),      t("DOCUMENTO"),     t("CODCLIENTE"),
                   t("TIPOREGISTRO"), t("TIPODOCUMENTOBAIXA"), t("DOCUMENTOBAIXA")};
        l.DataMovimento = q.FieldByName(QStringLiteral("DATAMOVIMENTO")).AsDateTime();
        l.ValorMovimento = q.FieldByName(QStringLiteral("VALORMOVIMENTO")).AsFloat();
        l.ValorAproveitado = q.FieldByName(QStringLiteral("VALORAPROVEITADO")).AsFloat();
        l.UsuAlteracao = t("USUALTERACAO");
        l.UsuarioInc = t("USUARIOINC");
        l.DataHoraInc = q.FieldByName(QStringLiteral("DATAHORAINC")).AsDateTime();
        l.CodTurno = t("CODTURNO");
        l.CodEmpresaOrigem = t("CODEMPRESAORIGEM");
        linhas << l;
    }
    q.Close();
    return linhas;
}

// Carries values without any text; the statements that use it must name their parameters :E, :T,
// :D and :C.
TCondicaoSQL chaveDoDocumentoDoCredito(const QString& CodEmpresa, const QString& TipoDocumento,
                                       const QString& Documento, const QString& CodCliente)
{
    return TCondicaoSQL({}, {{QStringLiteral("E"), CodEmpresa},
                             {QStringLiteral("T"), TipoDocumento},
                             {QStringLiteral("D"), Documento},
                             {QStringLiteral("C"), CodCliente}});
}

// Starts at FROM so that the total and the count can put their own SELECT in front and are sure to
// look at the same rows.
const QString kBaixasDoCredito = QStringLiteral(
    "FROM CREDITOS WHERE CODEMPRESA = :E AND TIPODOCUMENTO = :T AND DOCUMENTO = :D AND CODCLIENTE = :C "
    "AND TIPOREGISTRO = 'M'");

}  // namespace

// Customer and record kind are always compared; the four document filters count when not empty. No
// match gives an empty list.
QList<TLinhaCredito> TCreditosDaoImpl::LocalizaCreditosCliente(const QString& CodCliente, const QString& TipoDocumento,
                                                              const QString& Documento, const QString& TipoRegistro,
                                                              const QString& TipoDocumentoBaixa,
                                                              const QString& DocumentoBaixa)
{
    QString texto = QStringLiteral("SELECT ") + kColunasLinha +
                    QStringLiteral(" FROM CREDITOS WHERE CODCLIENTE = :CODCLIENTE AND TIPOREGISTRO = :TIPOREGISTRO");
    QList<QPair<QString, QVariant>> valores{{QStringLiteral("CODCLIENTE"), CodCliente},
                                            {QStringLiteral("TIPOREGISTRO"), TipoRegistro}};
    const QPair<QString, QString> filtros[] = {{QStringLiteral("TIPODOCUMENTO"), TipoDocumento},
                                               {QStringLiteral("DOCUMENTO"), Documento},
                                               {QStringLiteral("TIPODOCUMENTOBAIXA"), TipoDocumentoBaixa},
                                               {QStringLiteral("DOCUMENTOBAIXA"), DocumentoBaixa}};
    for (const auto& [coluna, valor] : filtros) {
        if (valor.isEmpty())
            continue;
        // Both %1 are replaced by the column, so DOCUMENTO gives " AND DOCUMENTO = :DOCUMENTO",
        // and the value is added under that same name.
        texto += QStringLiteral(" AND %1 = :%1").arg(coluna);
        valores.append({coluna, valor});
    }
    // The fixed order keeps the uses of one document next to each other.
    texto += QStringLiteral(" ORDER BY CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA");
    return linhasLidas(Consulta(texto, TCondicaoSQL({}, valores)));
}

// Finds one row by its seven-column key, or nothing. The origin branch is not part of that key;
// should several rows match, the first one read is returned.
std::optional<TLinhaCredito> TCreditosDaoImpl::BuscaLinha(const TChaveCredito& Chave)
{
    const auto linhas = linhasLidas(Consulta(QStringLiteral("SELECT ") + kColunasLinha +
                                                 QStringLiteral(" FROM CREDITOS WHERE ") + kChaveCreditos,
                                             TCondicaoSQL({}, valoresDaChave(Chave))));
    if (linhas.isEmpty())
        return std::nullopt;
    return linhas.first();
}

// Inserts the row as given, without touching the credit it may belong to: after adding an M row,
// PAtualizaValorAproveitado has to run for the C row to show the new use.
void TCreditosDaoImpl::IncluiLinha(const TLinhaCredito& Linha)
{
    try {
        auto valores = valoresDaChave(Linha.Chave);
        valores << qMakePair(QStringLiteral("DATAMOVIMENTO"), QVariant(Linha.DataMovimento))
                << qMakePair(QStringLiteral("VALORMOVIMENTO"), QVariant(Linha.ValorMovimento))
                << qMakePair(QStringLiteral("VALORAPROVEITADO"), QVariant(Linha.ValorAproveitado))
                << qMakePair(QStringLiteral("USUALTERACAO"), QVariant(Linha.UsuAlteracao))
                << qMakePair(QStringLiteral("USUARIOINC"), QVariant(Linha.UsuarioInc))
                << qMakePair(QStringLiteral("DATAHORAINC"), QVariant(Linha.DataHoraInc))
                << qMakePair(QStringLiteral("CODTURNO"), QVariant(Linha.CodTurno))
                << qMakePair(QStringLiteral("CODEMPRESAORIGEM"),
                             QVariant(Linha.CodEmpresaOrigem.isEmpty() ? Linha.Chave.CodEmpresa
                                                                       : Linha.CodEmpresaOrigem));
        TSQLQuery& q = Consulta(QStringLiteral("INSERT INTO CREDITOS (") + kColunasLinha +
                                    QStringLiteral(") VALUES (:CODEMPRESA, :TIPODOCUMENTO, :DOCUMENTO, :CODCLIENTE, "
                                                   ":TIPOREGISTRO, :TIPODOCUMENTOBAIXA, :DOCUMENTOBAIXA, "
                                                   ":DATAMOVIMENTO, :VALORMOVIMENTO, :VALORAPROVEITADO, "
                                                   ":USUALTERACAO, :USUARIOINC, :DATAHORAINC, :CODTURNO, "
                                                   ":CODEMPRESAORIGEM)"),
                                TCondicaoSQL({}, valores));
        q.ExecSQL();
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDaoCreditos, e);
    }
}

// Changes the date, value and user of one row; the key and VALORAPROVEITADO stay as they are. When
// the row is a use, the credit's used amount must be recomputed afterwards. A key that matches no
// row raises nothing here.
void TCreditosDaoImpl::AlteraLinha(const TChaveCredito& Chave, const QDateTime& DataMovimento, double ValorMovimento,
                                   const QString& UsuAlteracao)
{
    try {
        auto valores = valoresDaChave(Chave);
        valores << qMakePair(QStringLiteral("DATAMOVIMENTO"), QVariant(DataMovimento))
                << qMakePair(QStringLiteral("VALORMOVIMENTO"), QVariant(ValorMovimento))
                << qMakePair(QStringLiteral("USUALTERACAO"), QVariant(UsuAlteracao));
        Consulta(QStringLiteral("UPDATE CREDITOS SET DATAMOVIMENTO = :DATAMOVIMENTO, VALORMOVIMENTO = :VALORMOVIMENTO, "
                                "USUALTERACAO = :USUALTERACAO WHERE ") + kChaveCreditos,
                 TCondicaoSQL({}, valores))
            .ExecSQL();
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("atualizar", kDaoCreditos, e);
    }
}

// What the M rows of one credit document add up to: uses of 30.00 and 20.00 give 50.00, none gives
// 0.
double TCreditosDaoImpl::FTotalBaixas(const QString& CodEmpresa, const QString& TipoDocumento,
                                      const QString& Documento, const QString& CodCliente)
{
    return somaLida(Consulta(QStringLiteral("SELECT SUM(VALORMOVIMENTO) ") + kBaixasDoCredito,
                             chaveDoDocumentoDoCredito(CodEmpresa, TipoDocumento, Documento, CodCliente)));
}

// Reads the count through somaLida, which works because COUNT(*) always returns one row in the
// first column.
bool TCreditosDaoImpl::FPossuiBaixas(const QString& CodEmpresa, const QString& TipoDocumento,
                                     const QString& Documento, const QString& CodCliente)
{
    return somaLida(Consulta(QStringLiteral("SELECT COUNT(*) ") + kBaixasDoCredito,
                             chaveDoDocumentoDoCredito(CodEmpresa, TipoDocumento, Documento, CodCliente))) > 0;
}

// Sets the used amount to the sum of the credit's M rows instead of adjusting it, so running it
// twice gives the same result and a credit with no uses left goes back to 0. Call it after the M
// rows have been written. CodCliente comes before Documento here, the other way round from
// FTotalBaixas and FPossuiBaixas; all are texts, so a swap would still compile.
void TCreditosDaoImpl::PAtualizaValorAproveitado(const QString& CodEmpresa, const QString& TipoDocumento,
                                                 const QString& CodCliente, const QString& Documento)
{
    // Read in the same transaction as the write-offs just written.
    const double total = FTotalBaixas(CodEmpresa, TipoDocumento, Documento, CodCliente);
    try {
        auto chave = chaveDoDocumentoDoCredito(CodEmpresa, TipoDocumento, Documento, CodCliente);
        // The new total joins the four key values as :V, so one parameter list serves both SET and
        // WHERE.
        chave.Parametros.append({QStringLiteral("V"), total});
        Consulta(QStringLiteral("UPDATE CREDITOS SET VALORAPROVEITADO = :V WHERE CODEMPRESA = :E AND "
                                "TIPODOCUMENTO = :T AND DOCUMENTO = :D AND CODCLIENTE = :C AND TIPOREGISTRO = 'C'"),
                 chave)
            .ExecSQL();
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("atualizar", kDaoCreditos, e);
    }
}

// Gives Valor back to a credit by lowering its used amount: 80.00 used less 30.00 returned leaves
// 50.00. The subtraction is done by the database on the current value, so nothing has to be read
// first. No lower limit is checked, so the caller must not return more than was used.
int TCreditosDaoImpl::DevolveAproveitamento(const QString& CodEmpresa, const QString& CodEmpresaOrigem,
                                            bool PorOrigem, const QString& TipoDocumento, const QString& Documento,
                                            const QString& CodCliente, double Valor)
{
    // PorOrigem decides which branch column identifies the credit. The value bound to :EMP below
    // follows the same flag, and the two must change together.
    const QString filial = PorOrigem ? QStringLiteral("CODEMPRESAORIGEM = :EMP") : QStringLiteral("CODEMPRESA = :EMP");
    return db::ExecutarSql(
        Conexao(),
        QStringLiteral("UPDATE CREDITOS SET VALORAPROVEITADO = VALORAPROVEITADO - :VALOR WHERE TIPODOCUMENTO = :TIPO "
                       "AND DOCUMENTO = :DOC AND CODCLIENTE = :CLI AND TIPOREGISTRO = 'C' AND TIPODOCUMENTOBAIXA = '0' "
                       "AND ") + filial,
        {{QStringLiteral("VALOR"), Valor},
         {QStringLiteral("TIPO"), TipoDocumento},
         {QStringLiteral("DOC"), Documento},
         {QStringLiteral("CLI"), CodCliente},
         {QStringLiteral("EMP"), PorOrigem ? CodEmpresaOrigem : CodEmpresa}});
}
