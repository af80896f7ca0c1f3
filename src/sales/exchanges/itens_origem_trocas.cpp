/*
 * Turns the items of an origin document into lines of the exchange grid and lets those lines be
 * altered. PSelecionaItemDocto is the way in, for one item or for row after row from
 * btIncluirTodosClick: it checks the current item, then alters its existing line or includes a new
 * one. The state lives in the context's datasets: cdsCabec and cdsItens must stand on the document
 * and item concerned, cdsTrocas takes the line, and cdsComplementos holds serials and lots tied to
 * it by IdComp. What a line takes is deducted from Quantidade in cdsItens. The include-all reason
 * and the promotional release outlast single calls, so LimparTodos and finalizaLinha must clear
 * them.
 */
#include "sales/exchanges/itens_origem_trocas.h"

#include "core/db/sql_connection.h"
#include "core/sessao/sessao_atual.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/relogio.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/texto/preenchimento.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_item_complemento_lote.h"
#include "model/pedidos/trocas/troca_item_complemento_serie.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paramtrocas.h"
#include "sales/exchanges/consultas_trocas_origem.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "sales/exchanges/motor_lancamento_trocas.h"
#include "sales/exchanges/pesquisa_origem_trocas.h"
#include "sales/exchanges/permissaousuariotroca.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"
#include "sales/exchanges/sem_origem_trocas.h"
#include "sales/exchanges/visao_lancamento_trocas.h"

#include <cmath>
#include <memory>

namespace {

// Values given to Locate must follow this order. The item id is part of the key because one
// document can hold the same product and grade twice, and those must stay separate lines.
const QString kItensOrigemChaveLinha =
    QStringLiteral("Codprod;Codgrade;Tipodoctoorig;Documentoorig;Codemporig;Iditemdocorigem");

QString itensOrigemFilial() { return sessaoAtual::codigoFilial(); }

QString itensOrigemTexto(TClientDataSet& D, const char* Campo)
{
    return D.FieldByName(QLatin1String(Campo)).AsString();
}

double itensOrigemNumero(TClientDataSet& D, const char* Campo)
{
    return D.FieldByName(QLatin1String(Campo)).AsFloat();
}

void itensOrigemDefine(TClientDataSet& D, const char* Campo, const QVariant& Valor)
{
    D.FieldByName(QLatin1String(Campo)).SetValue(Valor);
}

// A flag of a line: a Boolean, or "S" / "1" / "true" as text.
bool itensOrigemMarcado(const QVariant& Valor)
{
    if (Valor.typeId() == QMetaType::Bool)
        return Valor.toBool();
    // A null value gives empty text here and so counts as not marked.
    const QString t = Valor.toString().trimmed();
    return t == QLatin1String("S") || t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// What the serial and lot dialog is told of the current origin item: its
// document row (cdsCabec), its item row (cdsItens) and the exchange number.
IDetalheTroca::TOrigemComplementos itensOrigemComplementos(TContextoLancamentoTrocas& C, double Disponivel,
                                                           double Credito, const QString& Codprod,
                                                           const QString& Tipo, bool Serie, bool Lote)
{
    // The order's own type and code are passed here even when an invoice exists; the invoice
    // travels beside them in TipoDoctoFiscal and DoctoFiscal. This differs from chaveOrigem, which
    // prefers the invoice.
    IDetalheTroca::TOrigemComplementos origem;
    origem.QtdeDisponivel = Disponivel;
    origem.ValorUnitario = Credito;
    origem.CodProd = Codprod;
    origem.TipoPedido = Tipo;
    origem.CodPedido = itensOrigemTexto(C.cdsCabec, "CODPEDIDO");
    origem.Fracionado = itensOrigemTexto(C.cdsItens, "Fracionado");
    origem.ControlaSerie = Serie;
    origem.ControlaLote = Lote;
    // Type 56 items are identified by Sequencia and the others by Id_item, the same choice
    // chaveOrigem makes for a document without invoice.
    origem.IdItem =
        C.cdsItens.FieldByName(Tipo == QLatin1String("56") ? QStringLiteral("Sequencia") : QStringLiteral("Id_item"))
            .AsInteger();
    origem.TipoDoctoFiscal = itensOrigemTexto(C.cdsCabec, "TIPODOCTOFISCAL");
    origem.DoctoFiscal = itensOrigemTexto(C.cdsCabec, "DOCTOFISCAL");
    origem.IdTroca = C.Visao().Texto(QStringLiteral("edtIdTroca"));
    return origem;
}

int itensOrigemTrocaPromo(const TContextoLancamentoTrocas& C)
{
    return TParamtrocas::GetTrocaitemprecopromocional(C.FParamTrocas());
}

bool itensOrigemConsideraAcrescimo(const TContextoLancamentoTrocas& C)
{
    // Without loaded parameters the answer is true, which makes creditoUnitario take PrecoUnit for
    // type 55.
    return C.FParamTrocas() ? C.FParamTrocas()->GetCONSIDERAACRESCIMO() : true;
}

}  // namespace

TItensOrigemTrocas::TItensOrigemTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto()) {}

TItensOrigemTrocas::~TItensOrigemTrocas() = default;

// Has to run before each include-all. A cancel left over from the last run would stop the loop
// before its first row, and a reason left over would be applied without asking.
void TItensOrigemTrocas::LimparTodos()
{
    FMotivoTodos.clear();
    FDescMotivoTodos.clear();
    FJustificativaTodos.clear();
    FMotivoTodosEscolhido = false;
    FIncluiTodosCancelado = false;
}

bool TItensOrigemTrocas::doctoTemFiscal() const
{
    // Type and number are both required, since chaveOrigem uses them together as the line's key;
    // one without the other counts as no invoice.
    return !itensOrigemTexto(c_.cdsCabec, "DOCTOFISCAL").trimmed().isEmpty()
           && !itensOrigemTexto(c_.cdsCabec, "TIPODOCTOFISCAL").trimmed().isEmpty();
}

// Says which document the current item is recorded against, reading the current rows of cdsCabec
// and cdsItens. Order 55 / 00001234 invoiced as 51 / 00000987 gives 51, 00000987 and
// Id_Item_Fiscal; without the invoice it gives 55, 00001234 and Id_item. Includes and searches
// must use the same key, or an item already in the grid would not be found.
TItensOrigemTrocas::TChaveOrigem TItensOrigemTrocas::chaveOrigem() const
{
    TClientDataSet& cab = c_.cdsCabec;
    TClientDataSet& itens = c_.cdsItens;
    if (doctoTemFiscal())
        return {itensOrigemTexto(cab, "TIPODOCTOFISCAL"), itensOrigemTexto(cab, "DOCTOFISCAL"),
                itens.FieldByName(QStringLiteral("Id_Item_Fiscal")).AsInteger()};
    const QString tipo = itensOrigemTexto(cab, "TIPOPEDIDO");
    return {tipo, itensOrigemTexto(cab, "CODPEDIDO"),
            itens.FieldByName(tipo == QLatin1String("56") ? QStringLiteral("Sequencia") : QStringLiteral("Id_item"))
                .AsInteger()};
}

// The credit is what one unit really cost: Totalitem 90 over QuantItemPedido 3 gives 30, even if
// PrecoUnit says 35. Type 55 takes PrecoUnit directly when the parameter asks for it, and a sold
// quantity of 0 falls back to PrecoUnit instead of dividing by zero.
double TItensOrigemTrocas::creditoUnitario() const
{
    TClientDataSet& itens = c_.cdsItens;
    if (itensOrigemConsideraAcrescimo(c_) && itensOrigemTexto(c_.cdsCabec, "TIPOPEDIDO") == QLatin1String("55"))
        return itensOrigemNumero(itens, "PrecoUnit");
    const double vendida = itensOrigemNumero(itens, "QuantItemPedido");
    if (vendida != 0)
        return itensOrigemNumero(itens, "Totalitem") / vendida;
    return itensOrigemNumero(itens, "PrecoUnit");
}

void TItensOrigemTrocas::atualizaDica()
{
    const bool comLinhas = c_.cdsTrocas.Active() && !c_.cdsTrocas.IsEmpty();
    c_.Visao().DefinirStatus(1, comLinhas ? QStringLiteral("Para alterar um item, clique duas vezes sobre o mesmo.")
                                          : QStringLiteral("Ao pesquisar e selecionar um pedido, clique duas vezes "
                                                           "sobre um de seus itens para abrir a tela de "
                                                           "detalhamento de troca."));
}

// Closes the handling of one line, whether it was written, given up or failed. The promotional
// release is dropped so that it cannot be recorded on the next item. The grid also goes back to
// its first line, so whatever needs the line just written must run before this.
void TItensOrigemTrocas::finalizaLinha()
{
    c_.FLiberouPrecoPromo.clear();
    if (c_.cdsTrocas.Active())
        c_.cdsTrocas.First();
}

void TItensOrigemTrocas::informaDocumentoFiscal()
{
    const QString tipoFiscal = itensOrigemTexto(c_.cdsCabec, "TIPODOCTOFISCAL");
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Foi emitida uma nota/cupom fiscal para o pedido selecionado.\r\nO sistema irá considerar para "
                       "fins de troca, o pedido da nota/cupom fiscal emitida(o).\r\n\r\nPedido: ")
        + itensOrigemTexto(c_.cdsCabec, "DOCTOFISCAL") + QStringLiteral("\r\n") + QStringLiteral("Tipo: ")
        + (tipoFiscal == QLatin1String("56") ? QStringLiteral("56 - NFC-e/ECF") : QStringLiteral("51 - Nota Fiscal")));
}

// --- writing a line from the current origin item

void TItensOrigemTrocas::PIncluiItemTroca(bool ControlaSerie, bool ControlaLote, const QString& UsuarioLibCredito,
                                          bool IncluiTodos)
{
    // Adds the current origin item to the grid. Quantity, credit and reason come from the serial
    // and lot dialog, from the plain detail dialog or, in an include-all, from the full balance
    // with one shared reason. They are then added to the line with the same key or written as a
    // new line, and the quantity is taken off the item's balance.
    TClientDataSet& trocas = c_.cdsTrocas;
    TClientDataSet& cab = c_.cdsCabec;
    TClientDataSet& itens = c_.cdsItens;
    try {
        if (!trocas.Active())
            trocas.CreateDataSet();
        // The reason of the last line is offered as the default for this one, and "0" when the
        // grid is empty.
        QString motivo = QStringLiteral("0");
        if (!trocas.IsEmpty()) {
            trocas.Last();
            motivo = itensOrigemTexto(trocas, "Motivo");
        }
        const QString tipo = itensOrigemTexto(cab, "TIPOPEDIDO");
        const QString codprod = itensOrigemTexto(itens, "Codprod");
        const double credito = creditoUnitario();
        const double disponivel = itensOrigemNumero(itens, "Quantidade");
        if (disponivel <= 0) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O item não possui saldo para realizar a troca."));
            finalizaLinha();
            return;
        }

        // The dialogs start from the whole remaining balance at the computed credit. An
        // include-all keeps these two values as they are, since it asks only for the reason.
        IDetalheTroca::TDetalhe detalhe;
        detalhe.Quantidade = disponivel;
        detalhe.ValorCredito = credito;
        detalhe.CodMotivo = motivo;
        IDetalheTroca::TComplementos escolhidos;
        if (ControlaSerie || ControlaLote) {
            IDetalheTroca::TOrigemComplementos origem =
                itensOrigemComplementos(c_, disponivel, credito, codprod, tipo, ControlaSerie, ControlaLote);
            escolhidos = Registro<IDetalheTroca>::exigido().DetalharComplementos(detalhe, origem);
        } else if (!IncluiTodos) {
            Registro<IDetalheTroca>::exigido().Detalhar(detalhe, tipo, disponivel, credito, codprod);
        } else {
            // The reason is asked at the first item of the run and reused for the following ones.
            // Giving up sets FIncluiTodosCancelado, which ends the loop in btIncluirTodosClick;
            // lines already included stay.
            if (!FMotivoTodosEscolhido) {
                QString cod = motivo, desc, justificativa;
                if (!Registro<IDetalheTroca>::exigido().InformarMotivo(cod, codprod, credito, disponivel, desc,
                                                                       justificativa)) {
                    FIncluiTodosCancelado = true;
                    finalizaLinha();
                    return;
                }
                FMotivoTodos = cod;
                FDescMotivoTodos = desc;
                FJustificativaTodos = justificativa;
                FMotivoTodosEscolhido = true;
            }
            detalhe.CodMotivo = FMotivoTodos;
            detalhe.DescMotivo = FDescMotivoTodos;
            detalhe.Justificativa = FJustificativaTodos;
        }
        // A quantity or credit of 0 ends here with nothing written, neither in the grid nor in the
        // item's balance.
        if (detalhe.Quantidade == 0 || detalhe.ValorCredito == 0) {
            finalizaLinha();
            return;
        }

        // The key is read again from the current rows and is the one the new line stores in
        // Tipodoctoorig, Documentoorig and Iditemdocorigem.
        const TChaveOrigem chave = chaveOrigem();
        const QString codgrade = itensOrigemTexto(itens, "Codgrade");
        const QString empresa = itensOrigemTexto(cab, "CODEMPRESA");
        const double precoLista = itensOrigemNumero(itens, "PrecoUnit");
        // A credit that differs from the list price takes its place: PrecoUnit 35 with credit 30
        // gives 30. The result goes to the new line and, further down, to the item row.
        const double novoPreco =
            detalhe.ValorCredito != 0 && detalhe.ValorCredito != precoLista ? detalhe.ValorCredito : precoLista;
        int idComp = 0;
        // A line with the same key gains the quantity, so 2 already there plus 1 gives 3. It keeps
        // its IdComp, and serials or lots chosen now join those it already has.
        if (trocas.Locate(kItensOrigemChaveLinha, {codprod, codgrade, chave.Tipo, chave.Codigo, empresa, chave.IdItem})) {
            trocas.Edit();
            const double quantidade = itensOrigemNumero(trocas, "Qtdetroca") + detalhe.Quantidade;
            itensOrigemDefine(trocas, "Qtdetroca", quantidade);
            itensOrigemDefine(trocas, "Valor", precoLista * quantidade);
            trocas.Post();
            idComp = trocas.FieldByName(QStringLiteral("IdComp")).AsInteger();
        } else {
            double valor = detalhe.ValorCredito * detalhe.Quantidade;
            // Only a type 55 item taken back in full is brought to two decimals; other values stay
            // as multiplied. With 3 units at 1.666 the product is 4.998, which truncates to 4.99
            // or rounds to 5.00. Truncating needs Truncarvalores "S" and UTILIZADAV different from
            // 1. The quantities are doubles, hence the tolerance instead of an equality test.
            if (tipo == QLatin1String("55")
                && std::abs(detalhe.Quantidade - itensOrigemNumero(itens, "QtdeOriginal")) < 0.0001) {
                TParametrosBO* parametros = TParametrosBO::getInstancia(c_.FConexao());
                const auto parapdv = parametros->RetornaParapdv();
                const bool trunca = parametros->RetornaParaDivEmp(itensOrigemFilial(), QStringLiteral("UTILIZADAV"))
                                            ->GetCampoInteger()
                                        != 1
                                    && parapdv && parapdv->GetTruncarvalores() == QLatin1String("S");
                valor = trunca ? TFuncoes::TruncarDecimais(2, valor) : TFuncoes::Arredondar(2, valor);
            }
            idComp = c_.ProximoIdComp();
            // The user who released the price is recorded only for a promotional item under a
            // parameter above 0; otherwise the field is left empty.
            const bool promocional = itensOrigemTexto(itens, "Precopromocional") == QLatin1String("S")
                                     && itensOrigemTrocaPromo(c_) > 0;
            // A user who released the credit inside the dialog takes precedence over the one
            // handed in by the caller.
            const QString liberouCredito =
                detalhe.UsuarioLiberacao.isEmpty() ? UsuarioLibCredito : detalhe.UsuarioLiberacao;
            // The clock is read once so that the date and time stored on the line belong to the
            // same moment, even around midnight.
            const QDateTime agora = relogio::agora();
            trocas.Append();
            // A failure while the fields are being set cancels the half-filled row before the
            // outer handler sees it.
            try {
                itensOrigemDefine(trocas, "Codprod", codprod);
                itensOrigemDefine(trocas, "Codgrade", codgrade);
                itensOrigemDefine(trocas, "Descricao", itensOrigemTexto(itens, "Descricao"));
                // Grade 0000 has a fixed description and needs no lookup.
                itensOrigemDefine(trocas, "DescGrade", codgrade == QLatin1String("0000")
                                                           ? QStringLiteral("0000 - GRADE PADRÃO")
                                                           : c_.FDescricaoGrade(codprod, codgrade));
                itensOrigemDefine(trocas, "Unidade", itensOrigemTexto(itens, "Unidadesaida"));
                itensOrigemDefine(trocas, "Tipodoctoorig", chave.Tipo);
                itensOrigemDefine(trocas, "Documentoorig", chave.Codigo);
                itensOrigemDefine(trocas, "Iditemdocorigem", chave.IdItem);
                itensOrigemDefine(trocas, "Codemporig", empresa);
                // Tipopedido and Codpedido keep the order itself, while the origin fields above
                // hold the invoice when there is one. adicionaComplementos copies these two into
                // the serial and lot rows.
                itensOrigemDefine(trocas, "Tipopedido", tipo);
                itensOrigemDefine(trocas, "Codpedido", itensOrigemTexto(cab, "CODPEDIDO"));
                itensOrigemDefine(trocas, "Cliente", itensOrigemTexto(cab, "CODCLIENTE"));
                itensOrigemDefine(trocas, "QtdeOriginal", itensOrigemNumero(itens, "QtdeOriginal"));
                // A new line starts at 0, which makes PAlteraItemTroca take its limit from
                // QtdeOriginal.
                itensOrigemDefine(trocas, "QtdTrocaOrigem", 0.0);
                itensOrigemDefine(trocas, "Qtdetroca", detalhe.Quantidade);
                itensOrigemDefine(trocas, "PrecoUnit", novoPreco);
                itensOrigemDefine(trocas, "Valor", valor);
                itensOrigemDefine(trocas, "Motivo", detalhe.CodMotivo);
                itensOrigemDefine(trocas, "DescMotivo", detalhe.DescMotivo);
                itensOrigemDefine(trocas, "Justificativa", detalhe.Justificativa);
                itensOrigemDefine(trocas, "ControlaSerie", ControlaSerie ? QStringLiteral("S") : QStringLiteral("N"));
                itensOrigemDefine(trocas, "ControlaLote", ControlaLote ? QStringLiteral("S") : QStringLiteral("N"));
                itensOrigemDefine(trocas, "Fracionado", itensOrigemTexto(itens, "Fracionado"));
                itensOrigemDefine(trocas, "ComDoctoOrigem", true);
                itensOrigemDefine(trocas, "UsuLibPrecoPromo", promocional ? c_.FLiberouPrecoPromo : QString());
                itensOrigemDefine(trocas, "UsuLibAlteracaoCredito", liberouCredito);
                itensOrigemDefine(trocas, "DataAlteracaoCredito", agora.date());
                itensOrigemDefine(trocas, "HoraAlteracaoCredito", agora.toString(QStringLiteral("hh:mm")));
                itensOrigemDefine(trocas, "IdComp", idComp);
                trocas.Post();
            } catch (...) {
                trocas.Cancel();
                throw;
            }
        }

        // What was taken leaves the balance: from 5 with 2 taken, 3 remain for the next include,
        // and at 0 the item is refused at the top of this method. Without this step the same units
        // could be taken again.
        itens.Edit();
        itensOrigemDefine(itens, "PrecoUnit", novoPreco);
        itensOrigemDefine(itens, "Quantidade", itensOrigemNumero(itens, "Quantidade") - detalhe.Quantidade);
        itens.Post();

        // Comes after the Post because adicionaComplementos looks the line up in the grid by its
        // IdComp.
        if (ControlaSerie || ControlaLote)
            adicionaComplementos(idComp, escolhidos.Series.get(), escolhidos.Lotes.get());
        finalizaLinha();
    } catch (const std::exception& e) {
        // A pending edit is dropped before finalizaLinha moves the cursor, so a partly written
        // line does not remain in the grid.
        if (trocas.State() == TClientDataSet::dsInsert || trocas.State() == TClientDataSet::dsEdit)
            trocas.Cancel();
        finalizaLinha();
        pedidos::FalhaComPrefixo({}, e);
    }
}

// --- altering a line that comes from an origin document

void TItensOrigemTrocas::PAlteraItemTroca(bool DaListaItens)
{
    // Works from either grid. From the item grid, the item is current and its line is searched by
    // key; from the exchange grid, the line is current and its document is opened again to find
    // the item. Both ways must end with cdsTrocas on the line and cdsItens on its item, since the
    // limit, the credit and the final writes use both rows.
    TClientDataSet& trocas = c_.cdsTrocas;
    TClientDataSet& cab = c_.cdsCabec;
    TClientDataSet& itens = c_.cdsItens;
    try {
        if (!trocas.Active() || trocas.IsEmpty()) {
            finalizaLinha();
            return;
        }
        bool achou = false;
        if (DaListaItens) {
            const TChaveOrigem chave = chaveOrigem();
            achou = trocas.Locate(kItensOrigemChaveLinha,
                                  {itensOrigemTexto(itens, "Codprod"), itensOrigemTexto(itens, "Codgrade"), chave.Tipo,
                                   chave.Codigo, itensOrigemTexto(cab, "CODEMPRESA"), chave.IdItem});
        } else {
            if (itensOrigemTexto(trocas, "Codprod").trimmed().isEmpty())
                return;
            // A line without an origin type or number has no document to open, so its alteration
            // goes to SemOrigem.
            if (itensOrigemTexto(trocas, "Tipodoctoorig").trimmed().isEmpty()
                || itensOrigemTexto(trocas, "Documentoorig").trimmed().isEmpty()) {
                m_.SemOrigem().PAlteraItemSemOrigem();
                return;
            }
            const QString empresa = itensOrigemTexto(trocas, "Codemporig");
            const QString tipo = itensOrigemTexto(trocas, "Tipodoctoorig");
            const QString codigo = itensOrigemTexto(trocas, "Documentoorig");
            m_.Pesquisa().PAbreDocumentoOrigem(codigo);
            // The line may have been recorded under the order or under its invoice, so the header
            // is searched by the order's fields first and by the invoice's fields second.
            if (cab.Active()
                && (cab.Locate(QStringLiteral("CODEMPRESA;CODPEDIDO;TIPOPEDIDO"), {empresa, codigo, tipo})
                    || cab.Locate(QStringLiteral("CODEMPRESA;DOCTOFISCAL;TIPODOCTOFISCAL"), {empresa, codigo, tipo}))) {
                m_.Pesquisa().PAbreItensDocumento();
                const QString codprod = itensOrigemTexto(trocas, "Codprod");
                const QString codgrade = itensOrigemTexto(trocas, "Codgrade");
                const int idOrigem = trocas.FieldByName(QStringLiteral("Iditemdocorigem")).AsInteger();
                // The loop stops with the cursor on the matching item, and the rest of the method
                // relies on that row. chaveOrigem reads the current row, so it is asked again at
                // every step; the id tells apart two items of the same product and grade.
                for (itens.First(); itens.Active() && !itens.Eof(); itens.Next())
                    if (itensOrigemTexto(itens, "Codprod") == codprod && itensOrigemTexto(itens, "Codgrade") == codgrade
                        && chaveOrigem().IdItem == idOrigem) {
                        achou = true;
                        break;
                    }
            }
        }
        // The most the line may hold. QtdeOriginal 10 with nothing in QtdTrocaOrigem gives 10.
        // With neither filled, the line's own quantity is added back to the balance: 3 left plus 2
        // on the line gives 5. If no item was found it stays 0 and the method ends without a
        // dialog.
        double maximo = 0;
        if (achou) {
            const double qtdeOriginal = itensOrigemNumero(trocas, "QtdeOriginal");
            const double trocadaOrigem = itensOrigemNumero(trocas, "QtdTrocaOrigem");
            if (trocadaOrigem > 0)
                maximo = qtdeOriginal + trocadaOrigem;
            else if (qtdeOriginal > 0)
                maximo = qtdeOriginal;
            else
                maximo = itensOrigemNumero(itens, "Quantidade") + itensOrigemNumero(trocas, "Qtdetroca");
        }
        if (maximo <= 0) {
            finalizaLinha();
            return;
        }

        const QString tipoDocto = itensOrigemTexto(cab, "TIPOPEDIDO");
        double credito = 0;
        // The credit is worked out again from the origin instead of being taken from the line.
        // Outside the PrecoUnit case the sold quantity is read from the stored order item:
        // Totalitem 90 over 3 gives 30. A missing order item is an error, and a quantity of 0
        // gives a credit of 0.
        if (itensOrigemConsideraAcrescimo(c_) && tipoDocto == QLatin1String("55")) {
            credito = itensOrigemNumero(itens, "PrecoUnit");
        } else {
            const auto pedidoi = TPedidoiDaoImpl(c_.FConexao())
                                     .RetornaItemChave(itensOrigemTexto(trocas, "Codemporig"), tipoDocto,
                                                       itensOrigemTexto(itens, "Codpedido"),
                                                       itensOrigemTexto(trocas, "Codprod"),
                                                       itensOrigemTexto(itens, "Codgrade"),
                                                       itens.FieldByName(QStringLiteral("Sequencia")).AsInteger(),
                                                       itens.FieldByName(QStringLiteral("Id_item")).AsInteger());
            if (!pedidoi)
                throw Exception(QStringLiteral("O item do documento de origem não foi encontrado."));
            credito = pedidoi->GetQuantidade() != 0 ? itensOrigemNumero(itens, "Totalitem") / pedidoi->GetQuantidade()
                                                    : 0;
        }

        IDetalheTroca::TDetalhe detalhe;
        detalhe.Quantidade = itensOrigemNumero(trocas, "Qtdetroca");
        detalhe.ValorCredito = credito;
        detalhe.CodMotivo = itensOrigemTexto(trocas, "Motivo");
        detalhe.Justificativa = itensOrigemTexto(trocas, "Justificativa");
        const bool serie = itensOrigemMarcado(trocas.FieldByName(QStringLiteral("ControlaSerie")).Value());
        const bool lote = itensOrigemMarcado(trocas.FieldByName(QStringLiteral("ControlaLote")).Value());
        const int idComp = trocas.FieldByName(QStringLiteral("IdComp")).AsInteger();
        IDetalheTroca::TComplementos escolhidos;
        if (serie || lote) {
            // The dialog receives a copy of this line's serials and lots, so giving up leaves
            // cdsComplementos as it was. Only its address is passed, so the copy has to live until
            // the dialog returns.
            TClientDataSet daLinha;
            copiaComplementos(idComp, daLinha);
            IDetalheTroca::TOrigemComplementos origem = itensOrigemComplementos(
                c_, maximo, credito, itensOrigemTexto(trocas, "Codprod"), tipoDocto, serie, lote);
            origem.IdItemTroca = trocas.FieldByName(QStringLiteral("Id")).AsInteger();
            origem.Escolhidos = &daLinha;
            escolhidos = Registro<IDetalheTroca>::exigido().DetalharComplementos(detalhe, origem);
        } else {
            Registro<IDetalheTroca>::exigido().Detalhar(detalhe, tipoDocto, maximo, credito,
                                                        itensOrigemTexto(trocas, "Codprod"));
        }
        // A quantity or credit of 0 leaves the line, the balance and the complements unchanged.
        if (detalhe.Quantidade == 0 || detalhe.ValorCredito == 0) {
            finalizaLinha();
            return;
        }

        trocas.Edit();
        itensOrigemDefine(trocas, "Qtdetroca", detalhe.Quantidade);
        itensOrigemDefine(trocas, "Valor", detalhe.Quantidade * detalhe.ValorCredito);
        // The reason must be a whole number: " 12 " is stored as "12", while empty or other text
        // becomes "0".
        bool numero = false;
        detalhe.CodMotivo.trimmed().toInt(&numero);
        itensOrigemDefine(trocas, "Motivo", numero ? detalhe.CodMotivo.trimmed() : QStringLiteral("0"));
        itensOrigemDefine(trocas, "DescMotivo", detalhe.DescMotivo);
        itensOrigemDefine(trocas, "Justificativa", detalhe.Justificativa);
        itensOrigemDefine(trocas, "PrecoUnit", detalhe.ValorCredito);
        // The release fields change only when this alteration was itself released; otherwise the
        // earlier user, date and time stay on the line.
        if (!detalhe.UsuarioLiberacao.isEmpty()) {
            const QDateTime agora = relogio::agora();
            itensOrigemDefine(trocas, "UsuLibAlteracaoCredito", detalhe.UsuarioLiberacao);
            itensOrigemDefine(trocas, "DataAlteracaoCredito", agora.date());
            itensOrigemDefine(trocas, "HoraAlteracaoCredito", agora.toString(QStringLiteral("hh:mm")));
        }
        trocas.Post();

        itens.Edit();
        itensOrigemDefine(itens, "PrecoUnit", detalhe.ValorCredito);
        // The balance is recomputed from the limit, not reduced by the difference: with a limit of
        // 5 and a new quantity of 4, 1 remains.
        itensOrigemDefine(itens, "Quantidade", maximo - detalhe.Quantidade);
        itens.Post();

        // An empty choice keeps the serials and lots already recorded. When there is a new one,
        // the old rows go first, as adding alone would leave both sets under the same IdComp.
        if ((serie || lote) && ((escolhidos.Series && escolhidos.Series->Count() > 0)
                                || (escolhidos.Lotes && escolhidos.Lotes->Count() > 0))) {
            removeComplementos(idComp);
            adicionaComplementos(idComp, escolhidos.Series.get(), escolhidos.Lotes.get());
        }
        finalizaLinha();
    } catch (const std::exception& e) {
        if (trocas.State() == TClientDataSet::dsInsert || trocas.State() == TClientDataSet::dsEdit)
            trocas.Cancel();
        finalizaLinha();
        pedidos::FalhaComPrefixo({}, e);
    }
}

// --- serial numbers and lots of the lines

void TItensOrigemTrocas::adicionaComplementos(int IdComp, const TColTroca_item_complemento_serie* Series,
                                              const TColTroca_item_complemento_lote* Lotes)
{
    // Writes one row for each chosen serial and lot under the line's IdComp. With nothing chosen
    // it returns before the dataset is opened.
    TClientDataSet& comp = c_.cdsComplementos;
    const bool temSeries = Series && Series->Count() > 0;
    const bool temLotes = Lotes && Lotes->Count() > 0;
    if (!temSeries && !temLotes)
        return;
    if (!comp.Active())
        comp.CreateDataSet();
    TClientDataSet& trocas = c_.cdsTrocas;
    // The product, grade and order are read from the grid line that is current when this runs, so
    // the Locate below must come before the first call. If no line has that IdComp, nothing is
    // written.
    const auto novo = [&](const QString& Serie, const QString& Lote, const QVariant& QtdeLote, const char* Tipo) {
        comp.Append();
        itensOrigemDefine(comp, "IdComp", IdComp);
        itensOrigemDefine(comp, "Codprod", itensOrigemTexto(trocas, "Codprod"));
        itensOrigemDefine(comp, "Codgrade", itensOrigemTexto(trocas, "Codgrade"));
        itensOrigemDefine(comp, "Tipodocto", itensOrigemTexto(trocas, "Tipopedido"));
        itensOrigemDefine(comp, "Coddocto", itensOrigemTexto(trocas, "Codpedido"));
        itensOrigemDefine(comp, "Numserie", Serie);
        itensOrigemDefine(comp, "Codlote", Lote);
        itensOrigemDefine(comp, "Qtdelote", QtdeLote);
        itensOrigemDefine(comp, "SerieLote", QLatin1String(Tipo));
        comp.Post();
    };
    // The line of IdComp is the current one of the grid here.
    if (!trocas.Locate(QStringLiteral("IdComp"), {IdComp}))
        return;
    // A serial row has an empty lot and a null quantity, and a lot row has an empty serial. The
    // printouts tell them apart by which of the two fields is blank, so both must not be filled in
    // one row.
    if (temSeries)
        for (const TTroca_item_complemento_serie* s : Series->Itens())
            novo(s->GetCodserie(), {}, QVariant(), "S");
    if (temLotes)
        for (const TTroca_item_complemento_lote* l : Lotes->Itens())
            novo({}, l->GetCodlote(), l->GetQuantidade(), "L");
}

// Removes a line's rows by rebuilding the dataset: the rows of the other lines are copied out, the
// dataset is closed and created anew, and the copies are appended in their old order. A closed
// dataset has nothing to remove.
void TItensOrigemTrocas::removeComplementos(int IdComp)
{
    TClientDataSet& comp = c_.cdsComplementos;
    if (!comp.Active())
        return;
    std::vector<QVariantList> ficam;
    const int campo = comp.FieldByName(QStringLiteral("IdComp")).Index();
    for (int linha = 0; linha < comp.RecordCount(); ++linha) {
        if (comp.ValorNaLinha(linha, campo).toInt() == IdComp)
            continue;
        // Values are kept by field position, which works because the dataset is created again with
        // the same fields.
        QVariantList valores;
        for (int c = 0; c < comp.FieldCount(); ++c)
            valores << comp.ValorNaLinha(linha, c);
        ficam.push_back(valores);
    }
    // The sort settings are read before the Close and applied after the refill. Index name and
    // index fields exclude each other, so only one is put back, the name first.
    const QString indice = comp.IndexName();
    const QString campos = comp.IndexFieldNames();
    comp.Close();
    comp.CreateDataSet();
    for (const QVariantList& valores : ficam)
        comp.AppendRecord(valores);
    if (!indice.isEmpty())
        comp.SetIndexName(indice);
    else if (!campos.isEmpty())
        comp.SetIndexFieldNames(campos);
}

// Gives Destino the same field names in the same order, so rows can be copied by position, and
// fills it with the rows of one line. When cdsComplementos is closed, Destino still comes back
// open, but empty.
void TItensOrigemTrocas::copiaComplementos(int IdComp, TClientDataSet& Destino)
{
    TClientDataSet& comp = c_.cdsComplementos;
    for (int c = 0; c < comp.FieldCount(); ++c)
        Destino.AddField(comp.Fields(c).FieldName());
    Destino.CreateDataSet();
    if (!comp.Active())
        return;
    const int campo = comp.FieldByName(QStringLiteral("IdComp")).Index();
    for (int linha = 0; linha < comp.RecordCount(); ++linha) {
        if (comp.ValorNaLinha(linha, campo).toInt() != IdComp)
            continue;
        QVariantList valores;
        for (int c = 0; c < comp.FieldCount(); ++c)
            valores << comp.ValorNaLinha(linha, c);
        Destino.AppendRecord(valores);
    }
    Destino.First();
}

// --- taking the items of the current document

bool TItensOrigemTrocas::FPermiteTrocaSimplesFaturamento()
{
    // Only a type 51 document, or a type 55 order invoiced as 51, is checked; the others pass. The
    // order's own code is sent in both cases, and the third argument is true when the 51 is the
    // invoice of a type 55 order.
    TClientDataSet& cab = c_.cdsCabec;
    const QString tipo = itensOrigemTexto(cab, "TIPOPEDIDO");
    const QString empresa = itensOrigemTexto(cab, "CODEMPRESA");
    const QString codigo = itensOrigemTexto(cab, "CODPEDIDO");
    bool simples = false;
    if (tipo == QLatin1String("51"))
        simples = TTrocaBO::getInstancia()->EhFaturamentoEntregaFutura(empresa, tipo, false, codigo);
    else if (tipo == QLatin1String("55") && itensOrigemTexto(cab, "TIPODOCTOFISCAL") == QLatin1String("51"))
        simples = TTrocaBO::getInstancia()->EhFaturamentoEntregaFutura(empresa, tipo, true, codigo);
    if (!simples)
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitido realizar troca de itens de nota de simples faturamento."));
    c_.Visao().Focar(QStringLiteral("grdItensDocto"));
    return false;
}

// The logged user's own permission is enough only when the parameter is 1. Otherwise a release is
// asked for, and the releasing user must hold the promotional permission too; a cancelled release
// or an empty user name is refused.
bool TItensOrigemTrocas::FLiberaPrecoPromocional()
{
    const int parametro = itensOrigemTrocaPromo(c_);
    const bool permitido = c_.FPermissao() && c_.FPermissao()->GetTrocaprecopromocional() == 1;
    if ((parametro == 1 && permitido) || parametro == 0)
        return true;
    try {
        const TResultadoLiberacaoGerente liberacao = ILiberacaoGerente::SolicitaRegistrada(false);
        if (!liberacao.Liberado || liberacao.UsuarioLiberacao.isEmpty())
            return false;
        const auto permissao = c_.FPermissaoDao().RetornaPermissaoUsuario(liberacao.UsuarioLiberacao);
        if (permissao && permissao->GetTrocaprecopromocional() == 1) {
            // Kept for PIncluiItemTroca, which writes it on the line; finalizaLinha clears it
            // afterwards.
            c_.FLiberouPrecoPromo = liberacao.UsuarioLiberacao;
            return true;
        }
        TMessageUtil::MostrarAlerta(QStringLiteral("O usuário informado não está autorizado a permitir trocas de itens "
                                                   "vendidos com preço promocional."));
        return false;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

// Items not sold at a promotional price pass at once. For the others, parameter 1 with the user's
// permission passes without a question, parameter 0 refuses with no chance of release, and the
// remaining cases go to a manager's release.
bool TItensOrigemTrocas::liberaPromocional()
{
    if (itensOrigemTexto(c_.cdsItens, "Precopromocional") != QLatin1String("S"))
        return true;
    const int parametro = itensOrigemTrocaPromo(c_);
    if (parametro == 1 && c_.FPermissao() && c_.FPermissao()->GetTrocaprecopromocional() == 1)
        return true;
    if (parametro == 0) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não é permitido fazer trocas de itens que foram vendidos com preço promocional."));
        return false;
    }
    TMessageUtil::MostrarAlerta(
        QStringLiteral("Item vendido com preço promocional, informe \rusuário e senha para autorizar essa operação."));
    return FLiberaPrecoPromocional();
}

// Runs the checks on the current item in a fixed order: delivery under way, service item, note
// tied to a coupon, origin document, line already in the grid, earlier exchange of the invoice,
// simple billing and promotional price. An item already in the grid goes to the alteration before
// the last three, so it is not taken for a new include. Only an item that passes them all reaches
// PIncluiItemTroca.
void TItensOrigemTrocas::PSelecionaItemDocto(bool IncluiTodos)
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    TClientDataSet& cab = c_.cdsCabec;
    TClientDataSet& itens = c_.cdsItens;
    if (!cab.Active() || cab.IsEmpty() || !itens.Active() || itens.IsEmpty()) {
        atualizaDica();
        return;
    }
    TTrocaBO* bo = TTrocaBO::getInstancia();
    // Document and item are copied into variables at the start because the coupon branch runs a
    // new search, after which cdsCabec may stand on another document.
    const QString empresa = itensOrigemTexto(cab, "CODEMPRESA");
    const QString tipo = itensOrigemTexto(cab, "TIPOPEDIDO");
    const QString codigo = itensOrigemTexto(cab, "CODPEDIDO");
    const QString tipoFiscal = itensOrigemTexto(cab, "TIPODOCTOFISCAL");
    const QString fiscal = itensOrigemTexto(cab, "DOCTOFISCAL").trimmed();
    const QString codprod = itensOrigemTexto(itens, "Codprod");
    const QString codgrade = itensOrigemTexto(itens, "Codgrade");
    const int idItem = itens.FieldByName(QStringLiteral("Id_item")).AsInteger();

    // A delivery of the item under way.
    for (const auto& status :
         TConsultasTrocasOrigem(c_.FConexao()).StatusEntregaItens(itensOrigemFilial(), tipo, codigo)) {
        // The status list only narrows the search: ItemEmEntrega is asked, and decides, just for
        // this product and item id with status 03 or 04.
        if (status.Status != QLatin1String("03") && status.Status != QLatin1String("04"))
            continue;
        if (status.Codprod != codprod || status.IdItem != idItem)
            continue;
        if (bo->ItemEmEntrega(empresa, tipo, codigo, codprod, idItem)) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Não é permitido fazer trocas para itens que estão em processo de entrega."));
            // In an include-all, one item in delivery ends the whole run, not just its own row.
            if (IncluiTodos)
                FIncluiTodosCancelado = true;
            v.Focar(QStringLiteral("grdItensDocto"));
            return;
        }
    }

    TChaveOrigem chave = chaveOrigem();
    // An include-all gives this notice once, before its loop, so it is not repeated here for each
    // item.
    if (!fiscal.isEmpty() && !IncluiTodos
        && (tipo == QLatin1String("55") || (tipo == QLatin1String("56") && tipoFiscal == QLatin1String("51"))))
        informaDocumentoFiscal();

    // A service item is refused without setting the cancel flag, so an include-all goes on with
    // the next row.
    if (itensOrigemTexto(itens, "Tipoprod") == QLatin1String("S")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitido informar itens de serviço."));
        v.Focar(QStringLiteral("grdItensDocto"));
        atualizaDica();
        return;
    }

    // The exchange has to be made from the coupon, so the search is run again for it and the
    // method returns without including anything; the user picks the item from the new result. The
    // first two characters of the number are shown apart: "0100001234" reads "0001 - 00001234".
    if (tipo == QLatin1String("51") && tipoFiscal == QLatin1String("56")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A nota fiscal selecionada está associada ao cupom fiscal \"")
                                    + FStrZero(fiscal.left(2), 4) + QStringLiteral(" - ") + fiscal.mid(2, 8)
                                    + QStringLiteral("\".") + QStringLiteral("\r")
                                    + QStringLiteral("A pesquisa será refeita automaticamente buscando por este cupom "
                                                     "para dar prosseguimento na troca."));
        TPesquisaOrigemTrocas& pesquisa = m_.Pesquisa();
        pesquisa.PLimpaComOrigem();
        v.DefinirTexto(QStringLiteral("chkTipo56"), QStringLiteral("S"));
        v.DefinirTexto(QStringLiteral("edtDocto"), FStrZero(fiscal, 8));
        // The range starts far back and ends today, so that the period on the screen does not hide
        // the coupon.
        v.DefinirTexto(QStringLiteral("edtDtIni"), QStringLiteral("01/01/1950"));
        v.DefinirTexto(QStringLiteral("edtDtFim"), relogio::hoje().toString(QStringLiteral("dd/MM/yyyy")));
        pesquisa.PLocalizaDocumentos();
        atualizaDica();
        return;
    }

    if (!bo->ValidaDocumentoOrigem(chave.Tipo, chave.Codigo, fiscal, tipoFiscal))
        return;

    TClientDataSet& trocas = c_.cdsTrocas;
    if (trocas.Active()
        && trocas.Locate(QStringLiteral("Codprod;Codgrade;Tipodoctoorig;Documentoorig;Iditemdocorigem"),
                         {codprod, codgrade, chave.Tipo, chave.Codigo, chave.IdItem})) {
        // The simple billing check is needed here as well, because this branch returns before
        // reaching the one further down.
        if (FPermiteTrocaSimplesFaturamento())
            PAlteraItemTroca(true);
        atualizaDica();
        return;
    }

    // An item already exchanged through its invoice is refused, naming that exchange. The advice
    // to use the same document is added only while the item still has a balance.
    if (!fiscal.isEmpty()) {
        QString trocasFiscal;
        bo->RetornaTrocasDocumento(empresa, codprod, codgrade, fiscal, tipoFiscal, false, trocasFiscal);
        if (!trocasFiscal.isEmpty()) {
            QString aviso = QStringLiteral("Este item já foi incluído na troca \"") + trocasFiscal
                            + QStringLiteral("\", pelo documento fiscal \"") + tipoFiscal + QLatin1Char('-') + fiscal
                            + QStringLiteral("\".");
            if (itensOrigemNumero(itens, "Quantidade") > 0)
                aviso += QStringLiteral("\r") + QStringLiteral("Utilize o mesmo documento para novas inclusões.");
            TMessageUtil::MostrarAlerta(aviso);
            v.Focar(QStringLiteral("grdItensDocto"));
            return;
        }
    }

    if (!FPermiteTrocaSimplesFaturamento())
        return;
    if (!liberaPromocional())
        return;
    PIncluiItemTroca(itensOrigemTexto(itens, "Controleserie") == QLatin1String("S"),
                     itensOrigemTexto(itens, "Controlelote") == QLatin1String("S"), {}, IncluiTodos);
    v.Focar(QStringLiteral("grdItensTroca"));
    atualizaDica();
}

// Takes each row of the item grid through PSelecionaItemDocto with one shared reason. The run ends
// early when FIncluiTodosCancelado is set, or when the items or the document on screen are no
// longer those it started with.
void TItensOrigemTrocas::btIncluirTodosClick()
{
    LimparTodos();
    TClientDataSet& itens = c_.cdsItens;
    if (!itens.Active() || itens.IsEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nenhum item localizado para inclusão."));
        return;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Todos os itens da grade serão incluídos na troca com a mesma "
                                                "quantidade e o mesmo preço de venda.\r\rDeseja continuar?")))
        return;
    const int atual = itens.RecNo();
    // Puts the item grid back on its row at every way out of the method. The destructor checks the
    // number first, because a search run again may have closed the items or left fewer of them.
    struct TRestauraItem {
        TClientDataSet& Itens;
        int RecNo;
        ~TRestauraItem()
        {
            if (Itens.Active() && RecNo > 0 && RecNo <= Itens.RecordCount())
                Itens.SetRecNo(RecNo);
        }
    } restaura{itens, atual};

    const int serie = itens.FieldByName(QStringLiteral("Controleserie")).Index();
    const int lote = itens.FieldByName(QStringLiteral("Controlelote")).Index();
    // The whole grid is checked before the first include, so one item with serial or lot control
    // stops the run with no line written.
    for (int linha = 0; linha < itens.RecordCount(); ++linha)
        if (itens.ValorNaLinha(linha, serie).toString() == QLatin1String("S")
            || itens.ValorNaLinha(linha, lote).toString() == QLatin1String("S")) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Existe itens que possuem controle de série ou lote, \reles "
                                                       "deverão serem incluídos manualmente."));
            return;
        }

    itens.First();
    const QString tipo = itensOrigemTexto(c_.cdsCabec, "TIPOPEDIDO");
    const QString tipoFiscal = itensOrigemTexto(c_.cdsCabec, "TIPODOCTOFISCAL");
    if ((tipo == QLatin1String("55") && doctoTemFiscal())
        || (tipo == QLatin1String("56") && tipoFiscal == QLatin1String("51")))
        informaDocumentoFiscal();
    // A search run again for another document (a coupon invoice) ends the run.
    TClientDataSet& cab = c_.cdsCabec;
    // Type and code joined identify the document, and a closed or empty header gives empty text,
    // which also differs from the starting value and ends the loop.
    const auto documento = [&cab] {
        return cab.Active() && !cab.IsEmpty() ? itensOrigemTexto(cab, "TIPOPEDIDO") + itensOrigemTexto(cab, "CODPEDIDO")
                                              : QString();
    };
    const QString doDocumento = documento();
    const int total = itens.RecordCount();
    // Rows are reached by number because handling an item may move the cursor. The count is fixed
    // at the start, but it is checked against the current one on each pass, since the items can
    // change during the run.
    for (int linha = 1; linha <= total && !FIncluiTodosCancelado; ++linha) {
        if (!itens.Active() || linha > itens.RecordCount() || documento() != doDocumento)
            break;
        itens.SetRecNo(linha);
        PSelecionaItemDocto(true);
    }
}
