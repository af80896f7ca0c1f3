// The receivables of a sale integrated from another system (kept under
// branch "00" with the order code as their number) move to the invoice that
// bills the order once it is committed.
#include "invoicing/issuing/receber_formularios_fatura.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/consulta_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"

// Looks up whether the order came from an integration and, if so, gives its receivables the
// invoice's type and number. Errors are shown to the user and not passed on, so the caller
// continues as after a success.
void TReceberFormulariosFatura::PTrocaNumeracaoDocumentosPLU()
{
    IVisaoFatura& v = m_.Visao();
    const QString pedido = v.Texto(QStringLiteral("NumOrdem")).trimmed();
    const QString cliente = m_.Entrada().Campos().CodCliente;
    try {
        // The tables are changed within one transaction because they share the document key, and a
        // partial change would separate movements from their receivable.
        m_.Conexao()->ExecutarEmTransacao([&] {
            TSQLQuery q(m_.Conexao());
            q.SQL() << QStringLiteral("SELECT TIPOINTEGRACAOVDA, CODINTEGRACAOVDA FROM PEDIDOC WHERE CODEMPRESA = "
                                      ":CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND "
                                      "CODCLIENTE = :CODCLIENTE AND COALESCE(FATURADO, 'N') <> 'X'");
            consultaFatura::vincula(q, {{QStringLiteral("CODEMPRESA"), TMotorFatura::Filial()},
                                        {QStringLiteral("TIPOPEDIDO"), TMotorFatura::TipoPedidoNota},
                                        {QStringLiteral("CODPEDIDO"), pedido},
                                        {QStringLiteral("CODCLIENTE"), cliente}});
            q.Open();
            // Both integration columns must be filled for the order to count as integrated. The
            // return leaves only the lambda, with nothing updated.
            if (q.Eof() || q.FieldByName(QStringLiteral("TIPOINTEGRACAOVDA")).AsString().trimmed().isEmpty()
                || q.FieldByName(QStringLiteral("CODINTEGRACAOVDA")).AsString().trimmed().isEmpty())
                return;
            // The receivables are searched under branch "00", although the order itself was read
            // under the current branch.
            const consultaFatura::Parametros chave{{QStringLiteral("PCODEMPRESA"), QStringLiteral("00")},
                                                   {QStringLiteral("PCODCLIENTE"), cliente},
                                                   {QStringLiteral("PCODPEDIDO"), pedido},
                                                   {QStringLiteral("PNUMNF"), v.Texto(QStringLiteral("NumNotaFiscal"))}};
            // Only the first eight characters of the code change and the rest is kept: for order
            // 00012345 and invoice 00067890, "00012345A" becomes "00067890A". The text ends inside
            // its WHERE clause, so each statement below can append a further condition with AND.
            const QString novoCodigo =
                QStringLiteral("TIPODOCTO = 'NF', CODDOCTO = CAST(:PNUMNF AS VARCHAR(8)) || SUBSTRING(T.CODDOCTO "
                               "FROM 9 FOR 15) WHERE T.CODEMPRESA = :PCODEMPRESA AND T.CODCLIENTE = :PCODCLIENTE AND "
                               "T.TIPODOCTO = 'AV' AND SUBSTRING(T.CODDOCTO FROM 1 FOR 8) = :PCODPEDIDO");
            // The movements and complements of the receivables a bank does
            // not hold first, while their receivables still carry the old key.
            for (const char* tabela : {"MOVIREC", "DOCURECPLU", "DOCUPAGPLU"})
                consultaFatura::executa(
                    m_.Conexao(),
                    QStringLiteral("UPDATE %1 T SET ").arg(QLatin1String(tabela)) + novoCodigo
                        + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM DOCUREC D WHERE D.CODEMPRESA = T.CODEMPRESA "
                                         "AND D.CODCLIENTE = T.CODCLIENTE AND D.TIPODOCTO = T.TIPODOCTO AND "
                                         "D.CODDOCTO = T.CODDOCTO AND D.CODBANCO <> '9999')"),
                    chave);
            // Receivables with another CODBANCO keep their old type and code, and the NOT EXISTS
            // above holds back their movements and complements in the same way, so the keys still
            // agree.
            consultaFatura::executa(m_.Conexao(),
                                    QStringLiteral("UPDATE DOCUREC T SET ") + novoCodigo
                                        + QStringLiteral(" AND T.CODBANCO = '9999'"),
                                    chave);
        });
    } catch (const std::exception& e) {
        // The exception ends here; the message asks the user to report the problem and includes
        // its text.
        TMessageUtil::MostrarErro(QStringLiteral("Erro ao trocar a numeração dos documentos de PLU.\r"
                                                 "Informe ao suporte técnico o seguinte problema:\r")
                                  + MensagemDe(e));
    }
}
