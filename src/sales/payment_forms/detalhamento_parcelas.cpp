/*
 * Works out the installments of a payment condition and keeps them as displayable rows in an
 * in-memory dataset. CriarCondicaoPagamento fills a fresh condition from the login values and the
 * caller's texts; Calcular passes a condition to the DAO's preparation step and copies the
 * installments it finds there into the dataset. The dataset is shared state: each calculation
 * replaces the rows of the one before.
 */
#include "sales/payment_forms/detalhamento_parcelas.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"

using namespace Qt::Literals::StringLiterals;

TDetalhamentoParcelas::TDetalhamentoParcelas(TSQLConnection* Conexao)
    : conexao_(Conexao), parcelas_(std::make_unique<TClientDataSet>())
{
    parcelas_->AddField(u"Parcelas"_s).DisplayLabel = u"Parcelas"_s;
    parcelas_->AddField(u"DataVencimento"_s).DisplayLabel = u"Data de Vencimento"_s;
    // The order in which the fields are added matters: Calcular appends its records by position,
    // as number, due date and value.
    TCampoMemoria& valor = parcelas_->AddField(u"Valor"_s);
    valor.DisplayLabel = u"Valor"_s;
    // Formats the display text only, the stored value stays a number; null shows as blank rather
    // than as a zero amount.
    valor.OnGetText = [](TCampoMemoria& Campo, QString& Texto, bool) {
        Texto = Campo.IsNull() ? QString() : u"R$ "_s + formatoBR::numero(Campo.AsFloat(), 2);
    };
    parcelas_->FieldByName(u"DataVencimento"_s).OnGetText = [](TCampoMemoria& Campo, QString& Texto, bool) {
        Texto = Campo.IsNull() ? QString() : formatoBR::data(Campo.Value().toDate());
    };
    parcelas_->CreateDataSet();
}

// Defined here because the header only forward-declares TClientDataSet, and unique_ptr needs the
// complete type to delete it.
TDetalhamentoParcelas::~TDetalhamentoParcelas() = default;

std::unique_ptr<TCondicaoPagamento> TDetalhamentoParcelas::CriarCondicaoPagamento(
    const QString& NumDocumento, const QString& TipoDocto, const QString&, const QString& CodPedido,
    const QString& TipoPedido, const QString& CodCliente, const QString& CodPrazo, const QString& CodOper,
    const QString& CodVendedor, const QString& ContaCxa, const QDate& DtEmissao, double V1, double V2, double V3,
    double ValorReceber)
{
    auto c = std::make_unique<TCondicaoPagamento>();
    c->SetCodEmpresa(ValoresLogin().FilialLogada);
    c->SetDtMovimento(TSessao::getInstancia()->RetornaDataMovimento().date());
    c->SetUsuario(ValoresLogin().UsuarioLogado);
    c->SetSistema(ValoresLogin().CodigoSistema);
    c->SetNumDocumento(NumDocumento.trimmed());
    c->SetTipoDocto(TipoDocto.trimmed());
    c->SetCodPedido(CodPedido.trimmed());
    c->SetTipoPedidoParcelas(TipoPedido.trimmed());
    c->SetCodCliente(CodCliente.trimmed());
    c->SetCodPrazo(CodPrazo.trimmed());
    c->SetCodOper(CodOper.trimmed());
    c->SetCodVendedor(CodVendedor.trimmed());
    c->SetContaCxa(ContaCxa.trimmed());
    c->SetDtEmissao(DtEmissao);
    // With V1 100, V2 10 and V3 5 the sale value is 95; the total below comes from ValorReceber
    // alone and may differ.
    c->SetValorVenda(V1 - V2 + V3);
    c->SetValorTotal(ValorReceber);
    return c;
}

bool TDetalhamentoParcelas::Calcular(TCondicaoPagamento& Condicao)
{
    parcelas_->DisableControls();
    parcelas_->CreateDataSet();
    bool gerou = false;
    try {
        // The generator refuses a blank customer only in a writing
        // generation; the detail of such a condition is refused all the same,
        // since no receivable could ever come of it.
        // A term that does not exist gives nothing to show either, though the
        // generator would make one installment of the whole value for it.
        const QString prazo = Condicao.GetCodPrazo().trimmed();
        // A blank term passes without a query; only a filled code has to exist.
        const bool prazoExiste = prazo.isEmpty() || TCondpagDaoImpl(conexao_).ExistePrazo(prazo, false);
        if (!Condicao.GetCodCliente().trimmed().isEmpty() && prazoExiste) {
            TCondicaoPagamentoDAO gerador(conexao_);
            // Works on the caller's condition in place; the installments are read back from it
            // below.
            gerou = gerador.PrepararGeracao(Condicao, 0);
        }
        if (gerou) {
            int i = 0;
            for (const TParcelas* p : Condicao.GetParcelas()->Itens())
                parcelas_->AppendRecord({++i, p->GetVencimento(), p->GetValor()});
        }
    } catch (const std::exception&) {
        // A refused or failed preparation shows nothing: the caller goes on.
        parcelas_->CreateDataSet();
        // An exception can come while rows are being appended, after the flag turned true, so both
        // are undone. Falling through instead of returning lets EnableControls run after a refusal
        // too.
        gerou = false;
    }
    parcelas_->First();
    parcelas_->EnableControls();
    return gerou && !parcelas_->IsEmpty();
}
