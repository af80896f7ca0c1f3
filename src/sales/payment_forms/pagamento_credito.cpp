/*
 * Pays part of a value with a customer's open credits, working on an in-memory copy. Construction
 * loads the credits and lists them in a grid; marking a row moves money between the open balance
 * and the selected total; confirming carries the row amounts back to the credit objects. The
 * grid's Index column ties each row to its place in the list, so the list must keep its order and
 * size until then. Handing the list over comes last, because confirming still reads it.
 */
#include "sales/payment_forms/pagamento_credito.h"

#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/titulos/reserva_credito.h"
#include "refdata/filiais/filiais.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kMarcado = u"S"_s;
const QString kDesmarcado = u"N"_s;

// Cents, so that what is left of the value compares with zero exactly.
double centavos(double Valor)
{
    return FArredonda(2, Valor);
}

}  // namespace

TPagamentoCredito::TPagamentoCredito(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodCliente,
                                     double Valor)
    : grade_(std::make_unique<TClientDataSet>()), valorPagar_(Valor)
{
    try {
        creditos_ = TReservaCredito(Conexao).RetornarCreditos(CodEmpresa, CodCliente);
        // With no list returned an empty one takes its place, so popularGrade can walk it without
        // a null test and the caller still receives a list.
        if (!creditos_)
            creditos_ = std::make_unique<TColCreditos>();
        popularGrade();
        totalSelecionado_ = 0;
        saldoRestante_ = centavos(valorPagar_ - totalSelecionado_);
    } catch (const std::exception& e) {
        throw Exception(u"Erro ao criar formulário de crédito.\r"_s + MensagemDe(e));
    }
}

TPagamentoCredito::~TPagamentoCredito() = default;

void TPagamentoCredito::popularGrade()
{
    try {
        const struct {
            QString nome, titulo;
        } campos[] = {{u"Marcador"_s, u" "_s},
                      {u"Filial"_s, u"Filial"_s},
                      {u"TipoDocto"_s, u"Tipo Docto"_s},
                      {u"Documento"_s, u"Documento"_s},
                      {u"Valor"_s, u"Valor"_s},
                      {u"ValorAproveitado"_s, u"Valor Aproveitado"_s},
                      {u"ValorDisponivel"_s, u"Valor Disponivel"_s},
                      {u"ValorReservado"_s, u"Valor Utilizado"_s},
                      {u"Index"_s, u"Index"_s}};
        // The fields have to exist before CreateDataSet builds the grid from them, and their order
        // is the one AppendRecord fills below.
        for (const auto& c : campos)
            grade_->AddField(c.nome).DisplayLabel = c.titulo;
        // Formats the four money columns for display; the arithmetic in MarcarCredito reads the
        // stored numbers through AsFloat.
        for (const QString& nome : {u"Valor"_s, u"ValorAproveitado"_s, u"ValorDisponivel"_s, u"ValorReservado"_s})
            grade_->FieldByName(nome).OnGetText = [](TCampoMemoria& Campo, QString& Texto, bool) {
                Texto = formatoBR::numero(Campo.AsFloat(), 2, false);
            };
        grade_->CreateDataSet();
        int indice = 0;
        for (const TCreditos* c : creditos_->Itens()) {
            const QString nomeFilial = c->GetFilial() ? c->GetFilial()->GetNomeempresa() : QString();
            grade_->AppendRecord({kDesmarcado, c->CodEmpresa() + u" - "_s + nomeFilial, c->GetTipodocumento(),
                                  c->GetDocumento(), c->GetValormovimento(), c->GetValoraproveitado(), c->Saldo(),
                                  0.0, indice++});
        }
        grade_->First();
    } catch (const std::exception& e) {
        throw Exception(u"Erro ao popular grid de Créditos.\r"_s + MensagemDe(e));
    }
}

// Toggles the current row while keeping open balance plus selected total equal to the value to
// pay. To pay 100 with credits of 70 and 50, the first mark takes 70 and leaves 30, the second
// takes 30 and leaves 0, and a third is refused. Unmarking the first then reopens 70, but the
// second keeps its 30.
bool TPagamentoCredito::MarcarCredito()
{
    if (grade_->IsEmpty())
        return false;
    TCampoMemoria& marcador = grade_->FieldByName(u"Marcador"_s);
    // Refuses unmarked rows alone: a marked row must get through with nothing left open, or a full
    // selection could not be undone.
    if (marcador.AsString() == kDesmarcado && !(saldoRestante_ > 0))
        return false;
    TCampoMemoria& reservado = grade_->FieldByName(u"ValorReservado"_s);
    grade_->Edit();
    const bool marcar = marcador.AsString() != kMarcado;
    marcador.SetValue(marcar ? kMarcado : kDesmarcado);
    if (marcar) {
        const double usar = std::min(saldoRestante_, grade_->FieldByName(u"ValorDisponivel"_s).AsFloat());
        reservado.SetValue(usar);
        saldoRestante_ = centavos(saldoRestante_ - usar);
        totalSelecionado_ = centavos(totalSelecionado_ + usar);
    } else {
        // Read before the cell is zeroed, since this is the amount that goes back to the open
        // balance.
        const double devolvido = reservado.AsFloat();
        saldoRestante_ = centavos(saldoRestante_ + devolvido);
        totalSelecionado_ = centavos(totalSelecionado_ - devolvido);
        reservado.SetValue(0.0);
    }
    grade_->Post();
    return true;
}

bool TPagamentoCredito::Confirmar()
{
    if (!(totalSelecionado_ > 0))
        return false;
    // The walk below moves the cursor through the whole grid, so the cashier's row is kept and
    // restored, with the controls enabled again, on success and on failure alike.
    const int linhaAtual = grade_->RecNo();
    grade_->DisableControls();
    try {
        for (grade_->First(); !grade_->Eof(); grade_->Next()) {
            TCreditos* credito = creditos_->GetItem(grade_->FieldByName(u"Index"_s).AsInteger());
            if (grade_->FieldByName(u"Marcador"_s).AsString() == kMarcado)
                credito->ValorUtilizar = grade_->FieldByName(u"ValorReservado"_s).AsFloat();
            else if (credito->ValorUtilizar > 0)
                credito->ValorUtilizar = 0;
        }
    } catch (...) {
        grade_->SetRecNo(linhaAtual);
        grade_->EnableControls();
        throw;
    }
    grade_->SetRecNo(linhaAtual);
    grade_->EnableControls();
    return true;
}

// Leaves this object without a list: a second call returns null, and Confirmar can no longer be
// used after it.
std::unique_ptr<TColCreditos> TPagamentoCredito::RetirarCreditos()
{
    return std::move(creditos_);
}
