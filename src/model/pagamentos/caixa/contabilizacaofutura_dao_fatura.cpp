// The entries left to be posted later that the issuing form writes.
#include "core/db/sql_connection.h"
#include "model/pagamentos/caixa/contabilizacaofutura_dao.h"

#include "core/db/sql_direto.h"

// Uses direct SQL instead of Inserir, so the column list decides what is written: POSICAO is not
// in it and is left to the table. Errors come up without the prefix that Inserir puts before the
// cause.
void TContabilizacaofuturaDao::InsereLancamentoFatura(const QString& CodEmpresa, const QString& Chave,
                                                      int ContaReduDeb, int ContaReduCred, const QString& Historico,
                                                      const QDateTime& DataLancamento, double Valor,
                                                      const QString& Usuario, const QString& NumOrd)
{
    // The origin '07' and the empty situation are fixed in the SQL text; the other nine values go
    // as parameters, so a quote in the history cannot break the statement. A new column needs its
    // name, its marker and its pair in the list.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("INSERT INTO CONTABILIZACAOFUTURA (CODEMPRESA, ORIGEMLANCAMENTO, CHAVE, CONTAREDUDEB, "
                                   "CONTAREDUCRED, HISTORICO, DATALANCAMENTO, VALORLANCAMENTO, USUARIO, NUMORD, SITUACAO) "
                                   "VALUES (:E, '07', :CHAVE, :DEB, :CRED, :HIST, :DATA, :VALOR, :USUARIO, :NUMORD, '')"),
                    {{QStringLiteral("E"), CodEmpresa},
                     {QStringLiteral("CHAVE"), Chave},
                     {QStringLiteral("DEB"), ContaReduDeb},
                     {QStringLiteral("CRED"), ContaReduCred},
                     {QStringLiteral("HIST"), Historico},
                     {QStringLiteral("DATA"), DataLancamento},
                     {QStringLiteral("VALOR"), Valor},
                     {QStringLiteral("USUARIO"), Usuario},
                     {QStringLiteral("NUMORD"), NumOrd}});
}
