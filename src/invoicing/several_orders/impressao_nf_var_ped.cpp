// The printing of the several-orders invoices on pre-printed forms and the
// reprint of an invoice issued earlier.

#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/several_orders/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/motor_nf_var_ped.h"
#include "invoicing/several_orders/visao_nf_var_ped.h"
#include "model/pedidos/parceiros/cliente.h"
#include "model/pedidos/parceiros/cliente_bo.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "printing/layouts/dm_imprime_nf.h"
#include "printing/layouts/leiaute_tabulacao.h"

// Sends invoices to paper forms, either a set already held in the engine or one earlier invoice
// picked by the user. Both cases meet in PImprimeNota, which reads the numbers, series and service
// series from the object's fields, asks for a destination and may narrow the set to service
// invoices. PImprimeNotasFormulario then chooses between the tabulated layout printer and a
// registered form. The reprint looks the invoice up, fills the screen and must set those shared
// fields before it calls PImprimeNota.
void TMotorNfVarPed::PImprimeNota(IDialogosNfVarPed& Dialogos)
{
    if (NotasImpressao.isEmpty())
        return;
    const QString destino = Dialogos.DestinoImpressao(QString());
    // Inside a run the billing is already kept: a cancelled destination
    // only leaves the forms unprinted.
    if (destino == QLatin1String("C"))
        return;
    // Works on copies, so the filter below can rebuild them from the untouched member lists.
    // Number and series pair by position and must stay aligned.
    QStringList notas = NotasImpressao;
    QStringList series = SeriesImpressao;
    if (!SerieServicoImpressao.isEmpty() && FSomenteServicosImpressao()) {
        notas.clear();
        series.clear();
        // With numbers 10 and 11, series U and S and service series S, only 11 with S remains. A
        // number without a series yields an empty string here, which cannot match the non-blank
        // service series.
        for (qsizetype i = 0; i < NotasImpressao.size(); ++i)
            if (SeriesImpressao.value(i) == SerieServicoImpressao) {
                notas << NotasImpressao[i];
                series << SerieServicoImpressao;
            }
        if (notas.isEmpty())
            return;
    }
    // Destination V asks for a preview. The last argument, the reprint flag, is true whenever the
    // service series is blank, as it is after BtReimpressaoClick clears it.
    PImprimeNotasFormulario(TConexao::getInstancia()->GetConexao(), sessaoAtual::codigoFilial(), notas, series,
                            destino == QLatin1String("V"), SerieServicoImpressao.isEmpty());
}

// Decides whether PImprimeNota drops the invoices outside the service series. The tests run from
// cheap flags to parameters and finally the layout, and the first decisive one ends the search.
bool TMotorNfVarPed::FSomenteServicosImpressao()
{
    if (FAmbienteProducao())
        return true;
    if (UsaNFSe_ || !GerouServicoImpressao)
        return false;
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    if (!paranfe || paranfe->GetNfservformcont() != QLatin1String("S"))
        return false;
    // Only the first invoice's series selects the layout consulted; an empty list passes an empty
    // series.
    return TLeiauteTabulacao::LerNotaFiscal(TConexao::getInstancia()->GetConexao(), sessaoAtual::codigoFilial(),
                                            SeriesImpressao.value(0))
        .LigadoFixo(QStringLiteral("Serviços"));
}

void PImprimeNotasFormulario(TSQLConnection* Conexao, const QString& CodEmpresa, const QStringList& Notas,
                             const QStringList& Series, bool Preview, bool Reimpressao)
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // On this path numbers and series travel as two parallel lists joined by semicolons, such as
    // 10;11 and U;S. The reprint flag is not passed on.
    if (parafat && parafat->GetUsaimpressaonfnova() == QLatin1String("S")) {
        TDmImprimeNF::getInstancia(Conexao)->PImprimeNFs(Conexao, CodEmpresa, Notas.join(QLatin1Char(';')), Preview,
                                                         QString(), Series.join(QLatin1Char(';')));
        return;
    }
    const auto& formulario = Registro<TImpressaoFormularioNfVarPed>::atual();
    if (!formulario)
        registroDetalhe::naoImplementada();
    formulario(CodEmpresa, Notas, Series, Preview, Reimpressao);
}

void TMotorNfVarPed::BtReimpressaoClick(IDialogosNfVarPed& Dialogos)
{
    const TNotaLocalizadaNfVarPed nota = Dialogos.FLocalizaNF();
    if (nota.NumNF.isEmpty())
        return;
    // Declared before the first field is written, so its destructor resets the screen on every
    // later exit: invoice not found, printing cancelled, normal end or exception. Nothing called
    // in the destructor may let an exception escape, because destructors are noexcept by default.
    struct TFimReimpressao {
        TMotorNfVarPed& m;
        ~TFimReimpressao()
        {
            m.v_.DefinirTexto(QStringLiteral("Serie"), QStringLiteral("U"));
            m.PCamposLimpa();
        }
    } fim{*this};

    v_.DefinirTexto(QStringLiteral("CodCliente"), nota.CodCliente);
    if (const auto cliente = TClienteBO::getInstancia()->RetornaCliente(nota.CodCliente))
        v_.DefinirTexto(QStringLiteral("MostraCliente"), cliente->GetNome());
    TSQLQuery q(TConexao::getInstancia()->GetConexao());
    q.SQL() << QStringLiteral("Select * From NfSaidC Where CodEmpresa = :PCodEmpresa And NumNF = :PNumNF "
                              "And Serie = :PSerie");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(sessaoAtual::codigoFilial());
    q.ParamByName(QStringLiteral("PNumNF")).SetAsString(nota.NumNF);
    q.ParamByName(QStringLiteral("PSerie")).SetAsString(nota.Serie);
    q.Open();
    // The customer fields are already filled here; the guard above clears them.
    if (q.Eof())
        return;
    // The invoice's order: its own, else the first one the invoice links.
    QString tipoPedido = q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString();
    QString codPedido = q.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
    // A code made only of spaces counts as missing. Type and code are replaced together, and
    // without a linked row the header's own values stay.
    if (codPedido.trimmed().isEmpty()) {
        TSQLQuery n(TConexao::getInstancia()->GetConexao());
        n.SQL() << QStringLiteral("SELECT FIRST 1 TIPOPEDIDO, CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :PCODEMPRESA "
                                  "AND NUMNF = :PNUMNF AND SERIE = :PSERIE");
        n.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(sessaoAtual::codigoFilial());
        n.ParamByName(QStringLiteral("PNUMNF")).SetAsString(nota.NumNF);
        n.ParamByName(QStringLiteral("PSERIE")).SetAsString(nota.Serie);
        n.Open();
        if (!n.Eof()) {
            tipoPedido = n.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString();
            codPedido = n.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
        }
    }
    PedidoReimpressao = {tipoPedido, codPedido};
    v_.DefinirTexto(QStringLiteral("CodOper"), q.FieldByName(QStringLiteral("CODOPER")).AsString());
    v_.DefinirTexto(QStringLiteral("Observacao"), q.FieldByName(QStringLiteral("OBSERVACAO")).AsString());
    v_.DefinirTexto(QStringLiteral("DadosAdic"), q.FieldByName(QStringLiteral("DADOSADIC")).AsString());
    v_.DefinirTexto(QStringLiteral("NumerNf"), nota.NumNF);
    v_.DefinirTexto(QStringLiteral("Serie"), nota.Serie);
    v_.DefinirTexto(QStringLiteral("Dt_Emissao"), nota.DataEmissao);
    q.Close();
    // Replaces whatever the lists held, so just this invoice is printed.
    NotasImpressao = {nota.NumNF};
    SeriesImpressao = {nota.Serie};
    // A service series left from before would make PImprimeNota filter this invoice and pass the
    // reprint flag as false.
    SerieServicoImpressao.clear();
    GerouServicoImpressao = false;
    PImprimeNota(Dialogos);
}
