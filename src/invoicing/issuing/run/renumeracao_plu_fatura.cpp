// The receivables of a sale integrated from another system (kept under
// branch "00" with the order code as their number) move to the invoice that
// bills the order once it is committed.
#include "invoicing/issuing/run/receber_formularios_fatura.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/pagamentos/titulos/docupagplu_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/docurecplu_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"

void TReceberFormulariosFatura::PTrocaNumeracaoDocumentosPLU()
{
    IVisaoFatura& v = m_.Visao();
    const QString pedido = v.Texto(QStringLiteral("NumOrdem")).trimmed();
    const QString cliente = m_.Entrada().Campos().CodCliente;
    try {
        m_.Conexao()->ExecutarEmTransacao([&] {
            QString tipoIntegracao, codIntegracao;
            if (!TPedidocDaoImpl(m_.Conexao())
                     .LeIntegracaoVenda(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, pedido, cliente,
                                        tipoIntegracao, codIntegracao)
                || tipoIntegracao.trimmed().isEmpty() || codIntegracao.trimmed().isEmpty())
                return;
            const QString nota = v.Texto(QStringLiteral("NumNotaFiscal"));
            // The movements and complements of the receivables a bank does
            // not hold first, while their receivables still carry the old key.
            TMovirecDao(m_.Conexao()).RenumeraPlu(cliente, pedido, nota);
            TDocurecpluDao(m_.Conexao()).RenumeraPlu(cliente, pedido, nota);
            TDocupagpluDao(m_.Conexao()).RenumeraPlu(cliente, pedido, nota);
            TDocurecDao(m_.Conexao()).RenumeraPluNaCarteira(cliente, pedido, nota);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Erro ao trocar a numeração dos documentos de PLU.\r"
                                                 "Informe ao suporte técnico o seguinte problema:\r")
                                  + MensagemDe(e));
    }
}
