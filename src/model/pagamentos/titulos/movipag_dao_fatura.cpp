// The movements of payables that the issuing form writes.
#include "core/db/sql_connection.h"
#include "model/pagamentos/titulos/movipag_dao.h"

#include "core/db/sql_direto.h"

// Writes the return's movement with its own INSERT instead of going through Inserir. A database
// error therefore reaches the caller as ExecutarSql raises it, without the wording FalhaDeEscrita
// gives. The caller chooses NumOrd, which must be free for this document and TipoMov because both
// are part of the key.
void TMovipagDao::InsereAbatimentoDevolucao(const QString& CodEmpresa, const QString& TipoDocto,
                                            const QString& CodDocto, const QString& CodFornec, const QString& NumOrd,
                                            const QString& TipoMov, const QDateTime& Movimento,
                                            const QDateTime& Vencimento, double ValorMov, const QString& NumDocPgto,
                                            const QString& Usuario, const QString& DataHora)
{
    // Columns not named here, such as CODOPER, NUMORD2 and OBSERVACAO, are left to the table's
    // defaults, whereas Inserir writes each mapped column. Values are matched by parameter name,
    // and some names differ from their column: DT, VENC and NUMDOC feed DT_MOVIMENTO,
    // DT_VENCIMENTO and NUMDOCPGTO.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, "
                                   "TIPOMOV, DT_MOVIMENTO, DT_VENCIMENTO, VALORDESC, VALORMOV, JUROSMULTA, "
                                   "NUMDOCPGTO, SIST_MANU, CODFORMAPGTO, USUARIO, DATAHORA, ESTORNADO) VALUES "
                                   "(:CODEMPRESA, :TIPODOCTO, :CODDOCTO, :CODFORNEC, :NUMORD, :TIPOMOV, :DT, :VENC, "
                                   "0, :VALORMOV, 0, :NUMDOC, 'S', '01', :USUARIO, :DATAHORA, 'N')"),
                    {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("TIPODOCTO"), TipoDocto},
                     {QStringLiteral("CODDOCTO"), CodDocto},
                     {QStringLiteral("CODFORNEC"), CodFornec},
                     {QStringLiteral("NUMORD"), NumOrd},
                     {QStringLiteral("TIPOMOV"), TipoMov},
                     {QStringLiteral("DT"), Movimento},
                     {QStringLiteral("VENC"), Vencimento},
                     {QStringLiteral("VALORMOV"), ValorMov},
                     {QStringLiteral("NUMDOC"), NumDocPgto},
                     {QStringLiteral("USUARIO"), Usuario},
                     {QStringLiteral("DATAHORA"), DataHora}});
}
