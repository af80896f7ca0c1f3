// The counter order's print from its screen: the destination, the reprint
// release and the copies.
#include "core/funcoes/registro.h"
#include "core/interface/message_util.h"
#include "core/seguranca/hash_senha.h"
#include "core/sessao/valores_login.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraped.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "rotinas/configura_impressao.h"
#include "sales/prints/impressao_lancamento.h"
#include "sales/quickorder/constantes_lancamento.h"
#include "sales/quickorder/motor_lancamento.h"

using namespace Qt::Literals::StringLiterals;

void TMotorLancamento::PImprimePedido()
{
    const TParaped& parametros = paraped();
    const bool bandeja = parametros.GetUtilizaimpressorabandeja().trimmed() == u"S"_s;
    const QString codigo = texto(u"CodPedido"_s);
    const QVariant vezes = valor(u"SELECT VEZESIMPRESSO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                                 "CODPEDIDO = :P"_s,
                                 {{u"E"_s, filial()}, {u"T"_s, lanca::kTipo}, {u"P"_s, codigo}});
    pedidoCarregado_ = false;
    IDialogosLanca& dialogos = Registro<IDialogosLanca>::exigido();
    QString destino = u"C"_s;
    if (vezes.toInt() < 1 || parametros.GetReimprimepedido().trimmed() == u"S"_s) {
        destino = dialogos.DestinoImpressao(bandeja);
    } else {
        // A second print needs the manager's release password.
        std::optional<QString> digitada = dialogos.SenhaGerente();
        const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
        const bool liberado = digitada && paracad &&
                              senha::iguaisTempoConstante(digitada->toUtf8(), paracad->GetSenhalib().toUtf8());
        if (digitada)
            digitada->fill(u' ');
        if (liberado)
            destino = dialogos.DestinoImpressao(bandeja);
        else
            TMessageUtil::MostrarAlerta(u"Não é permitido reimprimir esse pedido."_s);
    }
    if (destino == u"C"_s)
        return;
    // The graphic order form of the tray printer is not printed here: refused
    // before the print is counted.
    if (bandeja)
        registroDetalhe::naoImplementada();
    TImpressaoLancamento::PIncrementaVezesImpresso(
        conexao_, filial(), lanca::kTipo, codigo,
        valor(u"SELECT CODCLIENTE FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
              {{u"E"_s, filial()}, {u"T"_s, lanca::kTipo}, {u"P"_s, codigo}})
            .toString());
    PGeraImpressao(destino);
}

void TMotorLancamento::PGeraImpressao(const QString& Destino)
{
    if (Destino == u"C"_s)
        return;
    TPrintFast motor;
    motor.Preview = Destino == u"V"_s;
    TMotorImpressaoPrintFast adaptador(motor);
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
    int copias = texto(u"NumCopias"_s).trimmed().toInt(&ok);
    if (!ok || copias < 1)
        copias = 1;
    for (int i = 1; i <= copias; ++i)
        TImpressaoLancamento(conexao_, motor, tela).PImprimePedido();
    motor.FinalizaImpressao();
}
