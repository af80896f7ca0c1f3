/*
 * Finds the receivables raised by a billed order and has them printed as trade bills.
 * PEmiteDuplicata reads the type and code of each bill, makes sure there is a layout with
 * something to print, asks for the destination and then hands the list to emissao_, which does the
 * printing and supplies the count.
 */
#include "invoicing/issuing/duplicatas_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/log/log.h"
#include "invoicing/issuing/dialogos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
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

TDuplicatasFatura::~TDuplicatasFatura() = default;


TPrintFast& TDuplicatasFatura::PFEmiBo() { return emissao_->PFEmiBo(); }

void TDuplicatasFatura::PEmiteDuplicata()
{
    // Reset ahead of the early returns, so that Impressas() gives 0 and not the count of the
    // previous run when nothing is printed or the print throws.
    impressas_ = 0;
    GetLog()->Gravar(this, 0, QStringLiteral("Início do método PEmiteDuplicata"));
    const TPedidoc* cab = m_.Documento() ? m_.Documento()->vCabecalho.get() : nullptr;
    const QString cliente = cab ? cab->GetCodcliente() : QString();
    QList<QPair<QString, QString>> receber;  // type and code of each bill
    {
        TSQLQuery q(m_.Conexao());
        q.SQL() << QStringLiteral("SELECT TIPODOCTO, CODDOCTO FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND "
                                  "CODCLIENTE = :CODCLIENTE AND NUMDOCORIG = :NUMDOCORIG ORDER BY DT_VENCIMENTO, "
                                  "CODDOCTO");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(TMotorFatura::Filial());
        q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(cliente);
        // The origin number joins the order type and the trimmed order number: type "51" and order
        // "000123" look for "51000123".
        q.ParamByName(QStringLiteral("NUMDOCORIG"))
            .SetAsString(TMotorFatura::TipoPedidoNota + m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed());
        q.Open();
        for (; !q.Eof(); q.Next())
            receber.append({q.FieldByName(QStringLiteral("TIPODOCTO")).AsString(),
                            q.FieldByName(QStringLiteral("CODDOCTO")).AsString()});
    }
    if (receber.isEmpty() || TLeiauteTabulacao::Ler(m_.Conexao(), TTabelaTabulacao::Duplicata).Impressas().isEmpty())
        return;
    GetLog()->Gravar(this, 0, QStringLiteral("Mostrando tela de seleção de impressão"));
    const QString destino = TMotorFatura::Dialogos().DestinoImpressao(QStringLiteral("DUPLINF"));
    // "C" is the cancelled choice; the count stays at 0.
    if (destino == QLatin1String("C"))
        return;
    emissao_->ImprimeDuplicatas(destino, cliente, receber);
    impressas_ = emissao_->Impressas();
    GetLog()->Gravar(this, 0, QStringLiteral("Fim do método PEmiteDuplicata"));
}
