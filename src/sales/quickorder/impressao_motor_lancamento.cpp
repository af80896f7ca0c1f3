// The counter order's print from its screen: the destination, the reprint
// release and the copies.
#include "core/db/sql_connection.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraped.h"
#include "printing/impressao_desenhada.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "core/db/sql_connection.h"
#include "rotinas/impressao/configura_impressao.h"
#include "sales/prints/impressao_lancamento.h"
#include "sales/prints/impressao_lancamento_grafica.h"
#include "sales/prints/constantes_lancamento.h"
#include "sales/quickorder/dados_lancamento.h"
#include "sales/quickorder/motor_lancamento.h"

using namespace Qt::Literals::StringLiterals;

// Prints the counter order either as a drawn page for the tray printer or through the TPrintFast
// engine, taking the order code and total from the screen. PImprimePedido settles the destination
// through the dialogs, raises the order's print count and then picks the path; PGeraImpressao runs
// the engine path with its copies. The count goes up only once the destination is something other
// than "C" and, for the tray, the drawing interface has been obtained.
void TMotorLancamento::PImprimePedido()
{
    const TParaped& parametros = paraped();
    const bool bandeja = parametros.GetUtilizaimpressorabandeja().trimmed() == u"S"_s;
    const QString codigo = texto(u"CodPedido"_s);
    const QVariant vezes = dados().Pedidos().VezesImpressoPedido(filial(), lanca::kTipo, codigo);
    // Cleared before the destination is asked for, so a print given up with "C" leaves it false
    // too.
    pedidoCarregado_ = false;
    IDialogosLanca& dialogos = Registro<IDialogosLanca>::exigido();
    const QString destino = TImpressaoLancamento::EscolheDestino(
        conexao_, vezes.toInt(), parametros.GetReimprimepedido().trimmed() == u"S"_s, bandeja,
        {[&dialogos](bool Bandeja) { return dialogos.DestinoImpressao(Bandeja); },
         [&dialogos](const QString& Senha) { return dialogos.SenhaGerente(Senha); }},
        u"Não é permitido reimprimir esse pedido."_s);
    if (destino == u"C"_s)
        return;
    // The tray printer prints the order by its page layout; without the
    // desktop's drawn print nothing is counted.
    IImpressaoDesenhada* saida = bandeja ? &Registro<IImpressaoDesenhada>::exigido() : nullptr;
    TImpressaoLancamento::PIncrementaVezesImpresso(
        conexao_, filial(), lanca::kTipo, codigo,
        dados().Pedidos().ClienteDoPedido(filial(), lanca::kTipo, codigo).toString());
    if (saida) {
        // The column test comes first, so the getter is read only where the column exists; without
        // the column the print is not graphic.
        const bool grafico = TParametrosBO::get()->ParapedTemColuna(u"FORMPREIMPRESSOLANCAMENTOS"_s)
                             && parametros.GetFormpreimpressolancamentos() != 1;
        // Without the column the page takes 8 items.
        const int itens = TParametrosBO::get()->ParapedTemColuna(u"QTDEITENSLANCAMENTOS"_s)
                              ? TImpressaoLancamentoGrafica::FQtdeItensLancamento(conexao_)
                              : 8;
        const TImpressaoLancamentoGrafica impressao(
            TImpressaoLancamentoGrafica::Carregar(conexao_, codigo, numero(texto(u"TotalPedido"_s)),
                                                  parametros.GetCasasdecimaisquant(),
                                                  parametros.GetCasasdecimaisvalor(), grafico),
            itens, grafico);
        impressao.PImprimeLancamentoGrafico(*saida, destino, parametros.GetBandejalancamentos());
        return;
    }
    PGeraImpressao(destino);
}

void TMotorLancamento::PGeraImpressao(const QString& Destino)
{
    if (Destino == u"C"_s)
        return;
    TPrintFast motor;
    // Only "V" turns the preview on; other destinations reach the engine with it off.
    motor.Preview = Destino == u"V"_s;
    TMotorImpressaoPrintFast adaptador(motor);
    // The setup must succeed before the engine starts: when it returns false, IniciaImpressao is
    // not called.
    if (!FConfiguraImpressaoSimples(adaptador, u"FLanca"_s, conexao_) || !motor.IniciaImpressao())
        return;
    TTelaImpressaoLancamento tela;
    tela.CodPedido = texto(u"CodPedido"_s);
    tela.CodPrazo = texto(u"CodPrazo"_s).trimmed();
    tela.DescVrl = numero(texto(u"DescVrl"_s));
    tela.VlrTotItems = numero(texto(u"VlrTotItems"_s));
    tela.TotalPedido = numero(texto(u"TotalPedido"_s));
    const TClienteRapido& c = clienteRapido_;
    tela.NomeCliente = c.Nome;
    tela.Endereco = c.Endereco;
    tela.Bairro = c.Bairro;
    tela.Estado = c.Estado;
    tela.Telefone = c.Telefone;
    tela.PessoaFJ = c.PessoaFJ;
    tela.CgcCpf = c.CgcCpf;
    tela.InscEstCI = c.InscEst;
    bool ok = false;
    // Blank, non-numeric, zero or negative text gives one copy: "abc" and "0" both print once, "3"
    // prints three times.
    int copias = texto(u"NumCopias"_s).trimmed().toInt(&ok);
    if (!ok || copias < 1)
        copias = 1;
    // The copies share one engine run, started above and closed once after the loop, while each
    // copy gets a fresh print object over the same screen data.
    for (int i = 1; i <= copias; ++i)
        TImpressaoLancamento(conexao_, motor, tela).PImprimePedido();
    motor.FinalizaImpressao();
}
