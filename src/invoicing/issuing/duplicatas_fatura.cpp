#include "invoicing/issuing/duplicatas_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/log/log.h"
#include "core/texto/extenso.h"
#include "invoicing/issuing/dialogos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "printing/layouts/imprime_duplicata.h"
#include "printing/layouts/leiaute_tabulacao.h"
#include "printing/layouts/tabelas_tabulacao.h"
#include "printing/print_fast.h"

#include <QList>
#include <QPair>

TDuplicatasFatura::TDuplicatasFatura(TMotorFatura& Motor)
    : m_(Motor), pf_(std::make_unique<TPrintFast>()), extenso_(std::make_unique<TVlrExtenso>())
{
    for (const char* nome : {"DocuRec", "Cliente", "NfSaidC", "PedidoC", "Cidades", "Filiais"}) {
        auto* q = new TSQLQuery(m_.Conexao(), &formulario_);
        q->setObjectName(QString::fromLatin1(nome));
    }
}

TDuplicatasFatura::~TDuplicatasFatura() = default;

TSQLQuery& TDuplicatasFatura::conjunto(const char* Nome)
{
    return *formulario_.findChild<TSQLQuery*>(QString::fromLatin1(Nome));
}

void TDuplicatasFatura::PEmiteDuplicata()
{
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
        q.ParamByName(QStringLiteral("NUMDOCORIG"))
            .SetAsString(TMotorFatura::TipoPedidoNota + m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed());
        q.Open();
        for (; !q.Eof(); q.Next())
            receber.append({q.FieldByName(QStringLiteral("TIPODOCTO")).AsString(),
                            q.FieldByName(QStringLiteral("CODDOCTO")).AsString()});
    }
    const TLeiauteTabulacao leiaute = TLeiauteTabulacao::Ler(m_.Conexao(), TTabelaTabulacao::Duplicata);
    if (receber.isEmpty() || leiaute.Impressas().isEmpty())
        return;
    GetLog()->Gravar(this, 0, QStringLiteral("Mostrando tela de seleção de impressão"));
    const QString destino = TMotorFatura::Dialogos().DestinoImpressao(QStringLiteral("DUPLINF"));
    if (destino == QLatin1String("C"))
        return;
    GetLog()->Gravar(this, 0, QStringLiteral("Carregando configurações de impressão"));
    pf_->Preview = destino == QLatin1String("V");
    if (!pf_->IniciaImpressao())
        throw Exception(QStringLiteral("Não foi possível iniciar a impressão da duplicata."));
    for (const auto& [tipo, codigo] : receber) {
        GetLog()->Gravar(this, 0, QStringLiteral("Imprimindo duplicata"));
        PImprimeDuplicata(&formulario_, *extenso_, leiaute, conjunto("Cidades"), conjunto("DocuRec"),
                          conjunto("Cliente"), conjunto("NfSaidC"), conjunto("PedidoC"), *pf_, cliente, tipo, codigo,
                          0, QString());
        ++impressas_;
    }
    pf_->FinalizaImpressao();
    GetLog()->Gravar(this, 0, QStringLiteral("Fim do método PEmiteDuplicata"));
}
