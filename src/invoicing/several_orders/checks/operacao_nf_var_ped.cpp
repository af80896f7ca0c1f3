// The operation type of the several-orders screen: the check run when the
// code is left with Enter and again before the marked orders are checked,
// and the operation's CFOP against the customer's state.

#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/db/condicao_sql.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "model/impostos/regime/valida_regime_tributario.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <algorithm>

namespace nfvarped_operacao {

const QString kCodOper = QStringLiteral("CodOper");

// An operation type the screen's list offers: active, of a kind this screen
// bills, no symbolic or several-orders return, no future-delivery billing,
// and one of the user's when the user has a list of them.
bool operacaoDaTela(const TCdoperc& Operacao)
{
    const auto sim = [](const QString& Valor) { return Valor.trimmed() == QLatin1String("S"); };
    // An empty active flag counts as active; only a filled value other than "S" excludes the
    // operation.
    if (!Operacao.GetAtivo().trimmed().isEmpty() && !sim(Operacao.GetAtivo()))
        return false;
    const QString tipo = Operacao.GetTpoperacao().trimmed();
    // Kinds 1 to 4 are taken as they are, while kind "B" is taken only when all three of its flags
    // are off.
    const bool tipoAceito = tipo == QLatin1String("1") || tipo == QLatin1String("2") || tipo == QLatin1String("3") ||
                            tipo == QLatin1String("4") ||
                            (tipo == QLatin1String("B") && !sim(Operacao.GetDevcmp()) &&
                             !sim(Operacao.GetStnfnaodestaca()) && !sim(Operacao.GetIpinfnaodestaca()));
    if (!tipoAceito || sim(Operacao.GetDevolucaosimbolica()) || sim(Operacao.GetDevolucaovariospedidos()) ||
        Operacao.GetFaturamentoEntregaFutura() == 2)
        return false;
    // An empty list means the user is not restricted. The list is read from the database on each
    // call, which is why the tests on the operation's own fields come first.
    const QStringList doUsuario =
        parametros::CodigosOperacoesDoUsuario(conexaoNfVarPed(), sessaoAtual::nomeUsuario());
    return doUsuario.isEmpty() || doUsuario.contains(Operacao.GetCodoper().trimmed());
}

// The CFOP mask holds no code.
bool cfopVazio(const QString& Nop)
{
    // The mask's slash can remain when nothing was typed, so it is removed before the test: "  /
    // " counts as empty, "5102/" does not.
    QString t = Nop;
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

// Looks at both CFOP fields and searches inside the text, so 5929 or 6929 is found even when the
// mask adds other characters around it.
bool cfopDeCupom(const TCdoperc& Operacao)
{
    for (const QString& nop : {Operacao.GetNop(), Operacao.GetNop2()})
        if (nop.contains(QLatin1String("5929")) || nop.contains(QLatin1String("6929")))
            return true;
    return false;
}

}  // namespace nfvarped_operacao

using namespace nfvarped_operacao;

// CodOperExit2 must run first: it pads the code on the screen, and the operation is then read
// again from that padded text. An empty code can pass it, so the operation may be null in the
// steps below. Those steps only inform; once CodOperExit2 has accepted, the result is true.
bool TCabecalhoNfVarPed::CodOperExit(bool SaindoDoCodigo)
{
    if (!CodOperExit2())
        return false;
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(kCodOper).trimmed());
    if (!m_.FOperacaoNFCupom()) {
        // A cash-basis branch is only told: the billing refuses later.
        TDadosEmpresa empresa;
        TValidaRegimeTributario::PCarregaRegimeEmpresa(conexaoNfVarPed(), sessaoAtual::codigoFilial(), empresa);
        TValidaRegimeTributario::FExigeGerarReceber(empresa,
                                                    operacao && operacao->GetGerarec().trimmed() == QLatin1String("S"));
    }
    // Shown only when the clerk leaves the code field, so that a repeated check called with false
    // does not show the same notice again.
    if (SaindoDoCodigo && operacao && operacao->GetGeraicmsdesonerado() == 1)
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Atenção. Este tipo de operação está configurado para calcular valores de ICMS desonerado.\r"
            "O valor será calculado para os itens que tiverem:\r"
            "- alíquota de ICMS maior que zero;\r"
            "- base de cálculo do ICMS reduzida;\r"
            "- CST dos grupos 20, 30, 40, 41, 50, 70 ou 90."));
    return true;
}

// Fills the screen's operation list with what operacaoDaTela accepts, ordered by description. A
// null result from the register gives an empty list.
void TCabecalhoNfVarPed::PCarregaOperacoes()
{
    const std::unique_ptr<TListaDe<TCdoperc>> todas = TCdopercDaoImpl(conexaoNfVarPed()).Lista(TCondicaoSQL());
    // These pointers refer to objects held by the full list, which must therefore stay alive until
    // the code and description pairs have been copied out below.
    std::vector<const TCdoperc*> daTela;
    for (int i = 0; todas && i < todas->Count(); ++i)
        if (operacaoDaTela(*todas->GetItem(i)))
            daTela.push_back(todas->GetItem(i));
    // The stable sort keeps operations with equal descriptions in the order in which the register
    // returned them.
    std::stable_sort(daTela.begin(), daTela.end(),
                     [](const TCdoperc* a, const TCdoperc* b) { return a->GetDescricao() < b->GetDescricao(); });
    QList<QPair<QString, QString>> lista;
    for (const TCdoperc* o : daTela)
        lista.append({o->GetCodoper().trimmed(), o->GetDescricao()});
    v_.DefinirLista(QStringLiteral("MostraOperacao"), lista);
    // With new entries in the list, the shown operation and its CFOPs are set again from the code
    // already on the screen.
    CodOperChange();
}

// Keeps the list selection and both CFOP masks in step with the code. An unknown or unoffered code
// blanks those three without a message and leaves the typed code alone, because the clerk may
// still be typing. Padding and refusals are left to CodOperExit2.
void TCabecalhoNfVarPed::CodOperChange()
{
    const QString codigo = v_.Texto(kCodOper).trimmed();
    std::unique_ptr<TCdoperc> operacao;
    if (!codigo.isEmpty()) {
        operacao = TDocumentoBO::getInstancia()->RetornaOperacao(codigo);
        if (operacao && !operacaoDaTela(*operacao))
            operacao.reset();
    }
    // The list is set by code and not by description, matching the first half of each pair that
    // PCarregaOperacoes gives it.
    v_.DefinirTexto(QStringLiteral("MostraOperacao"), operacao ? codigo : QString());
    v_.DefinirTexto(QStringLiteral("mskCFOPCabec"), operacao ? operacao->GetNop() : QString());
    v_.DefinirTexto(QStringLiteral("mskCFOPCabec2"), operacao ? operacao->GetNop2() : QString());
}

// Choosing from the list writes the code field and then goes through CodOperChange, so that typing
// and choosing fill the CFOPs by the same path.
void TCabecalhoNfVarPed::MostraOperacaoClick()
{
    v_.DefinirTexto(kCodOper, v_.Texto(QStringLiteral("MostraOperacao")).trimmed());
    CodOperChange();
}

// Takes the customer from code to accepted: search when empty, padding, register checks, country,
// state rate, and finally the operation's CFOP against the customer's state. The order matters,
// because FValidaOperacaoCliente reads the padded code back from the screen.
bool TCabecalhoNfVarPed::CodClienteExit2(bool SaindoDoCodigo, IDialogosNfVarPed& Dialogos)
{
    const QString kCodCliente = QStringLiteral("CodCliente");
    const QString kNome = QStringLiteral("MostraCliente");
    // A locked customer field is not validated again, but the operation may have changed, so its
    // CFOP is still compared with the customer's state.
    if (!v_.Habilitado(kCodCliente))
        return FValidaOperacaoCliente();
    // Common way out for a refused customer: it clears code and name, returns the focus and gives
    // false, so callers can return it directly. An empty message refuses without an alert.
    const auto recusa = [&](const QString& Mensagem) {
        if (!Mensagem.isEmpty())
            TMessageUtil::MostrarAlerta(Mensagem);
        v_.DefinirTexto(kCodCliente, QString());
        v_.DefinirTexto(kNome, QString());
        v_.Focar(kCodCliente);
        return false;
    };
    const QString naoCadastrado = QStringLiteral("Cliente não cadastrado.");
    QString codigo = v_.Texto(kCodCliente).trimmed();
    // An empty field opens the customer search. Leaving the search without a choice refuses with
    // no message, and a chosen code is looked up before it reaches the screen.
    if (codigo.isEmpty()) {
        codigo = Dialogos.PesquisaCliente().trimmed();
        if (codigo.isEmpty()) {
            v_.Focar(kCodCliente);
            return false;
        }
        if (!TClienteBO::getInstancia()->RetornaCliente(FStrZero(codigo, 8)))
            return recusa(naoCadastrado);
    }
    // Codes are compared in their 8-digit form: "123" becomes "00000123". The padded code is
    // written to the screen before the next check, which receives no customer as argument.
    codigo = FStrZero(codigo, 8);
    v_.DefinirTexto(kCodCliente, codigo);
    if (!m_.Selecao().FValidaCadastrosDocumentoEletronico())
        return recusa(QString());
    const std::unique_ptr<TCliente> cliente = TClienteBO::getInstancia()->RetornaCliente(codigo);
    if (!cliente)
        return recusa(naoCadastrado);
    // A customer without a country code is taken as domestic; a filled code other than 1058 is
    // refused as foreign.
    const QString pais = cliente->GetCodpais().trimmed();
    if (!pais.isEmpty() && pais != QLatin1String("1058"))
        return recusa(QStringLiteral("Não é permitido o faturamento para cliente do exterior nesta rotina.\r"
                                     "Utilizar digitação/emissão de NF."));
    v_.DefinirTexto(kNome, cliente->GetNome());
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    // The customer's usual other expenses are filled in only when the code field is left. A later
    // check called with false therefore does not overwrite an amount the clerk has changed.
    if (SaindoDoCodigo && paratlm && paratlm->GetDespacessoriacliente().trimmed() == QLatin1String("S"))
        v_.DefinirTexto(QStringLiteral("OutrasDespesas"), formatoBR::numero(cliente->GetOutrasdespesasnf(), 2));
    // The focus moves on unless the clerk has already gone to the BtLocaliza button, a move that
    // would otherwise be undone.
    if (v_.Focado() != QLatin1String("BtLocaliza"))
        v_.Focar(QStringLiteral("CkPedObs"));
    // The delivery state takes precedence over the main one. FValidaOperacaoCliente applies the
    // same precedence, and the two must agree for the rate check and the CFOP check to speak of
    // the same state.
    const QString estado =
        cliente->GetEstadoent().trimmed().isEmpty() ? cliente->GetEstado().trimmed() : cliente->GetEstadoent().trimmed();
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
    // When the branch's register row is not found, the state kept at login stands in for it.
    const QString estadoFilial = filial ? filial->GetEstado().trimmed() : ValoresLogin().EstadoFilial.trimmed();
    // Only a customer from another state needs a registered rate. Unlike the refusals above, this
    // one leaves code and name on the screen, since the message asks for a change in the state's
    // register.
    if (estado != estadoFilial && !m_.Selecao().FEstadoTemAliquota(estado)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foi identificado a alíquota de ICMS no cadastro do estado \"") +
                                    estado +
                                    QStringLiteral("\".\rFavor alterar o cadastro do estado e informar a devida "
                                                   "aliquota."));
        return false;
    }
    // Only informs: the billing goes on, and the tax integration is what the customer will lack.
    if (cliente->GetCaracteristica_Tributaria() == 99 &&
        TParceiroTributarioBO::getInstancia(conexaoNfVarPed())->UtilizaParceiroTributario())
        TMessageUtil::MostrarInformacao(QStringLiteral("Característica tributária deste cliente não foi configurada.\r"
                                                       "Não será possível realizar a Integração Tributária."));
    return FValidaOperacaoCliente();
}

// Validates and normalises the operation code. An empty or locked field skips these checks and
// passes, unless an identified customer is on the screen, in which case FValidaOperacaoCliente
// decides.
bool TCabecalhoNfVarPed::CodOperExit2()
{
    if (v_.Habilitado(kCodOper) && !v_.Texto(kCodOper).trimmed().isEmpty()) {
        // The padded code replaces the typed one, so "5" becomes "005" both on the screen and in
        // the lookup.
        const QString codigo = FStrZero(v_.Texto(kCodOper).trimmed(), 3);
        v_.DefinirTexto(kCodOper, codigo);
        const std::unique_ptr<TCdoperc> operacao = TDocumentoBO::getInstancia()->RetornaOperacao(codigo);
        // Common way out for a refused operation: shows the message as an alert or as information,
        // clears the code, returns the focus and gives false.
        const auto recusa = [this](const QString& Mensagem, bool Alerta) {
            if (Alerta)
                TMessageUtil::MostrarAlerta(Mensagem);
            else
                TMessageUtil::MostrarInformacao(Mensagem);
            v_.DefinirTexto(kCodOper, QString());
            v_.Focar(kCodOper);
            return false;
        };
        // Applies the same filter as the offered list, so a code typed by hand cannot bring in an
        // operation that the list leaves out.
        if (!operacao || !operacaoDaTela(*operacao))
            return recusa(QStringLiteral("Operação não cadastrada ou inválida.\rVerifique o tipo de operação ou as "
                                         "permissões do usuário."),
                          true);
        if (operacao->GetNotaCreditoICMS() == 1)
            return recusa(QStringLiteral("Este tipo de operação é destinado a emissão de NF-e de \rCrédito de ICMS, "
                                         "portanto não poderá ser utilizado nesta rotina."),
                          false);
        if (cfopVazio(operacao->GetNop()))
            return recusa(QStringLiteral("É necessário informar o código fiscal de operação (CFOP).\rVá em cadastro "
                                         "-> Tipos de Operação -> campo CFOP.\rEste campo passou a ter 4 dígitos, e "
                                         "o mais comum é \"5102\",\rrevenda dentro do estado."),
                          false);
        if (cfopDeCupom(*operacao) && operacao->GetIcms().trimmed() == QLatin1String("S")) {
            // The code stays: the register is what must change.
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Atenção! \rO tipo de operação indicado está configurado para efetuar os cálculos de ICMS e para "
                "este tipo de nota fiscal o cálculo não deve existir. Solicite ao administrador do sistema a "
                "alteração do cadastro do tipo de operação."));
            v_.Focar(kCodOper);
            return false;
        }
        const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
        // Each of the two settings is accepted alone; only both together on an NF-e are refused.
        if (m_.UsaNFe() && operacao->GetFreteincideicms().trimmed() == QLatin1String("S") && paratlm &&
            paratlm->GetIcmsfreteestado().trimmed() == QLatin1String("S"))
            return recusa(QStringLiteral("O tipo de operação selecionado possui o parâmetro \"Frete incide sobre o "
                                         "ICMS\" configurado e o parâmetro\r\"Alíquota ICMS frete = Alíquota do "
                                         "estado destino\" também configurado na digitação/emissão de NF.\rEsta "
                                         "configuração provocará rejeição da nota pela Sefaz."),
                          false);
        const QString emitir = QStringLiteral("CheckImprimir");
        // The operation's setting drives the tick box only while it is visible. "N" clears it even
        // when it is locked, "S" ticks it only when it is enabled, and another value leaves the
        // clerk's choice.
        if (v_.Visivel(emitir)) {
            const QString imprime = operacao->GetImprimenf().trimmed();
            if (imprime == QLatin1String("N"))
                v_.DefinirTexto(emitir, QStringLiteral("N"));
            else if (imprime == QLatin1String("S") && v_.Habilitado(emitir))
                v_.DefinirTexto(emitir, QStringLiteral("S"));
        }
        // Orders marked under the previous operation must also suit the new one. The first that
        // does not stops the loop, shows its reason and clears the operation code; the orders'
        // marks are not touched here.
        const auto& pedidos = m_.Pedidos();
        for (int i = 0; i < static_cast<int>(pedidos.size()); ++i) {
            if (pedidos[static_cast<size_t>(i)].Selecionado != 1)
                continue;
            QString mensagem;
            if (!m_.Selecao().FValidaTrocaPedido(i, mensagem)) {
                TMessageUtil::MostrarAlerta(mensagem);
                v_.DefinirTexto(kCodOper, QString());
                v_.Focar(kCodOper);
                return false;
            }
        }
    }
    // The name is filled by CodClienteExit2 once the customer is accepted, so a code without a
    // name has not got that far and is not compared with the operation yet.
    if (!v_.Texto(QStringLiteral("CodCliente")).trimmed().isEmpty() &&
        !v_.Texto(QStringLiteral("MostraCliente")).trimmed().isEmpty())
        return FValidaOperacaoCliente();
    return true;
}

// Compares the operation's CFOP with the customer's state. The exceptions come first (a CFOP
// starting with 9, then the out-of-state final consumer), and a mismatch that remains informs or
// refuses according to a parameter.
bool TCabecalhoNfVarPed::FValidaOperacaoCliente()
{
    const std::unique_ptr<TCliente> cliente =
        TClienteBO::getInstancia()->RetornaCliente(FStrZero(v_.Texto(QStringLiteral("CodCliente")).trimmed(), 8));
    QString estado;
    // Names the address the state came from, so that the message sends the clerk to the right part
    // of the customer's register.
    QString palavra;
    if (cliente && !cliente->GetEstadoent().trimmed().isEmpty()) {
        estado = cliente->GetEstadoent().trimmed();
        palavra = QStringLiteral("de entrega");
    } else {
        estado = cliente ? cliente->GetEstado().trimmed() : QString();
        palavra = QStringLiteral("principal");
    }
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(kCodOper).trimmed());
    if (operacao) {
        const QString tipo = operacao->GetTpoperacao().trimmed();
        // A CFOP starting with 9 passes for these kinds whatever the state. The test has to stay
        // ahead of operacaoDaTela, which does not accept kind "C" and would refuse it.
        if ((tipo == QLatin1String("1") || tipo == QLatin1String("4") || tipo == QLatin1String("C")) &&
            operacao->GetNop().startsWith(QLatin1Char('9')))
            return true;
    }
    if (!operacao || !operacaoDaTela(*operacao)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código da operação inválido ou não informado. Favor informar um "
                                                   "código válido antes de continuar."));
        // The customer is cleared together with the operation, so both have to be entered again.
        for (const char* c : {"CodCliente", "MostraCliente", "CodOper"})
            v_.DefinirTexto(QString::fromLatin1(c), QString());
        v_.Focar(kCodOper);
        return false;
    }
    const QString cfop = operacao->GetNop().left(4);
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
    const QString estadoFilial = filial ? filial->GetEstado().trimmed() : ValoresLogin().EstadoFilial.trimmed();
    const bool doEstado = estado == estadoFilial;
    // True when the first character of the text is one of the given characters. An empty text
    // gives false, and a space among the characters lets a blank mask through.
    const auto comeca = [](const QString& Texto, const char* Digitos) {
        return !Texto.isEmpty() && QLatin1String(Digitos).contains(Texto.at(0));
    };
    // An out-of-state customer of type "0", the final consumer, may be billed under an in-state
    // CFOP: 5102 passes with a notice. The second CFOP is judged when the first is empty.
    if (!doEstado && cliente && cliente->GetTipocliente().trimmed() == QLatin1String("0")) {
        const QString nop = operacao->GetNop().trimmed().isEmpty() ? operacao->GetNop2() : operacao->GetNop();
        if (comeca(nop, "51")) {
            TMessageUtil::MostrarInformacao(QStringLiteral("O cliente é de UF diferente da UF de emissão da NF.\rA "
                                                           "operação será permitida por se tratar de consumidor "
                                                           "final."));
            return true;
        }
    }
    QString mensagem;
    // In-state customers need a CFOP starting with 5 or 1, the others one starting with 6, 2, 7 or
    // 3. So 6102 for a customer of the branch's own state gives the first message, and 5102 for
    // one from another state gives the second.
    if (doEstado && !cfop.isEmpty() && !comeca(cfop, "5 1"))
        mensagem = QStringLiteral("Você está utilizando um CFOP para outro estado, porem o cliente é de dentro.\rAcesse "
                                  "o cadastro do cliente e verifique o endereço ") +
                   palavra + QStringLiteral(" ou utilize\ruma operação com CFOP de dentro do estado.");
    else if (!doEstado && !comeca(cfop, "6 273"))
        mensagem = QStringLiteral("Você está utilizando um CFOP estadual, porem o cliente é de outro estado.\rAcesse o "
                                  "cadastro do cliente e verifique o endereço ") +
                   palavra + QStringLiteral(" ou utilize\ruma operação com CFOP de fora do estado.");
    if (mensagem.isEmpty())
        return true;
    TMessageUtil::MostrarInformacao(mensagem);
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // The mismatch refuses only when this parameter is "S", and the screen's fields are then
    // cleared through PCamposLimpa. Otherwise the message is just a notice and the billing goes
    // on.
    if (parafat && parafat->GetAvisarnoperro().trimmed() == QLatin1String("S")) {
        m_.PCamposLimpa();
        return false;
    }
    return true;
}
