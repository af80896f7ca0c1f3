/*
 * Prints the trade bills of one billed order. PEmiteDuplicata looks up the receivables, checks
 * that a layout exists, asks for the destination and then hands the list to the emission object,
 * which does the printing. The count behind Impressas is cleared first and copied over last, so a
 * run that stops early or throws while printing leaves 0.
 */
#include "invoicing/issuing/printing/duplicatas_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/log/log.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "printing/layouts/emissao_duplicatas.h"
#include "printing/layouts/leiaute_tabulacao.h"
#include "printing/layouts/tabelas_tabulacao.h"
#include "printing/print_fast.h"

#include <QList>
#include <QPair>

TDuplicatasFatura::TDuplicatasFatura(TMotorFatura& Motor)
    : m_(Motor), emissao_(std::make_unique<TEmissaoDuplicatas>(Motor.Conexao()))
{
}

// Stays in this file because the unique_ptr needs the complete TEmissaoDuplicatas, which the
// header just declares.
TDuplicatasFatura::~TDuplicatasFatura() = default;


TPrintFast& TDuplicatasFatura::PFEmiBo() { return emissao_->PFEmiBo(); }

void TDuplicatasFatura::PEmiteDuplicata()
{
    impressas_ = 0;
    GetLog()->Gravar(this, 0, QStringLiteral("Início do método PEmiteDuplicata"));
    const TPedidoc* cab = m_.Documento() ? m_.Documento()->vCabecalho.get() : nullptr;
    const QString cliente = cab ? cab->GetCodcliente() : QString();
    // Type and code of each bill.
    const QList<QPair<QString, QString>> receber = TDocurecDao(m_.Conexao()).DuplicatasDaOrigem(
        TMotorFatura::Filial(), cliente,
        TMotorFatura::TipoPedidoNota + m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed());
    // Tested before the destination is asked, so the user sees no dialog when there is nothing to
    // print.
    if (receber.isEmpty() || TLeiauteTabulacao::Ler(m_.Conexao(), TTabelaTabulacao::Duplicata).Impressas().isEmpty())
        return;
    GetLog()->Gravar(this, 0, QStringLiteral("Mostrando tela de seleção de impressão"));
    const QString destino = TMotorFatura::Dialogos().DestinoImpressao(QStringLiteral("DUPLINF"));
    if (destino == QLatin1String("C"))
        return;
    emissao_->ImprimeDuplicatas(destino, cliente, receber);
    impressas_ = emissao_->Impressas();
    GetLog()->Gravar(this, 0, QStringLiteral("Fim do método PEmiteDuplicata"));
}
