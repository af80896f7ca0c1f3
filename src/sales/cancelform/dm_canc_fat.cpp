#include "sales/cancelform/dm_canc_fat.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

TDmCancFat::TDmCancFat(TSQLConnection* Conexao) : conexao_(Conexao), creditos_(std::make_unique<TSQLQuery>(Conexao))
{
}

TDmCancFat::~TDmCancFat() = default;

void TDmCancFat::NFSaidCAfterDelete(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("DELETE FROM COMPLNF") << QStringLiteral("WHERE (CODEMPRESA = :PCODEMPRESA)")
                << QStringLiteral("AND   (NUMNF      = :PNUMNF)") << QStringLiteral("AND   (SERIE      = :PSERIE)");
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf);
        q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
        q.ExecSQL();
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
        const char* coluna;
        const QString& valor;
    } filtros[] = {{"CODEMPRESA", CodEmpresa},     {"TIPODOCUMENTO", TipoDocumento},
                   {"DOCUMENTO", Documento},       {"CODCLIENTE", CodCliente},
                   {"TIPOREGISTRO", TipoRegistro}, {"TIPODOCUMENTOBAIXA", TipoDocumentoBaixa},
                   {"DOCUMENTOBAIXA", DocumentoBaixa}};
    TSQLQuery& q = *creditos_;
    q.Close();
    q.SQL().clear();
    q.SQL() << QStringLiteral("SELECT * FROM CREDITOS");
    bool primeiro = true;
    for (const auto& f : filtros) {
        if (f.valor.isEmpty())
            continue;
        const QString coluna = QString::fromLatin1(f.coluna);
        q.SQL() << (primeiro ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) + QStringLiteral("(%1 = :P%1)").arg(coluna);
        primeiro = false;
    }
    for (const auto& f : filtros)
        if (!f.valor.isEmpty())
            q.ParamByName(QStringLiteral("P") + QString::fromLatin1(f.coluna)).SetAsString(f.valor);
    q.Open();
    return !q.IsEmpty();
}
