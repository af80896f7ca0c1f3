/*
 * Removes what a deleted invoice row leaves behind and looks up credits, passing both jobs to DAOs
 * on a connection it does not own and that has to outlive it. The credits query is one object kept
 * for the whole life of the instance, so a new look-up replaces the rows that Creditos() showed
 * before.
 */
#include "sales/cancelform/dm_canc_fat.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/pagamentos/titulos/creditos_dao.h"

TDmCancFat::TDmCancFat(TSQLConnection* Conexao) : conexao_(Conexao), creditos_(std::make_unique<TSQLQuery>(Conexao))
{
}

// Defined here because the header only declares TSQLQuery, and the unique_ptr needs the full type
// to delete it.
TDmCancFat::~TDmCancFat() = default;

void TDmCancFat::NFSaidCAfterDelete(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    try {
        TComplnfDao(conexao_).ExcluiComplementosDaNota(CodEmpresa, NumNf, Serie);
    } catch (const std::exception&) {
    }
}

bool TDmCancFat::FLocalizaCreditos(const QString& CodEmpresa, const QString& TipoDocumento, const QString& Documento,
                                   const QString& CodCliente, const QString& TipoRegistro,
                                   const QString& TipoDocumentoBaixa, const QString& DocumentoBaixa)
{
    if (Documento.trimmed().isEmpty() && DocumentoBaixa.trimmed().isEmpty())
        throw Exception(QStringLiteral("Erro ao chamar a função DmCancFat.FLocalizaCréditos:\rFiltro não informado."));
    // The column names are this routine's own; only the values come from
    // the caller, and they are bound.
    const struct {
        // A reference to the caller's argument, good only during this call; the values are copied
        // into colunas below.
        const char* coluna;
        const QString& valor;
    } filtros[] = {{"CODEMPRESA", CodEmpresa},     {"TIPODOCUMENTO", TipoDocumento},
                   {"DOCUMENTO", Documento},       {"CODCLIENTE", CodCliente},
                   {"TIPOREGISTRO", TipoRegistro}, {"TIPODOCUMENTOBAIXA", TipoDocumentoBaixa},
                   {"DOCUMENTOBAIXA", DocumentoBaixa}};
    QList<QPair<QString, QString>> colunas;
    for (const auto& f : filtros)
        colunas.append({QString::fromLatin1(f.coluna), f.valor});
    TCreditosDaoImpl(conexao_).LocalizaCreditos(*creditos_, colunas);
    return !creditos_->IsEmpty();
}
