#include "registers/operations/integracao_tipo_operacao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "params/faturamento/parafat.h"
#include "params/financeiro/paracxa.h"
#include "params/parametros_bo.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"
#include "rotinas/conexao/parametros_da_conexao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The items of the three integration groups and of the link option.
constexpr int kIntegracaoNunca = 0;
constexpr int kIntegracaoSempre = 1;
// "Conta Cxa Obrigatória": "Sim", "Não".
constexpr int kIntegracaoContaSim = 0;
constexpr int kIntegracaoContaNao = 1;

const QString kIntegracaoCodigo = u"CodFinanceiraAdmCart"_s;
const QString kIntegracaoLookup = u"MostraFinanceiraAdmCart"_s;

// The bank data: the group, the three edits and their lookups.
constexpr const char16_t* kIntegracaoDadosBancarios[] = {u"DadBan",      u"CodBanco",       u"MostraBanco",
                                                         u"CodAgen",     u"MostraAgencia",  u"Conta",
                                                         u"MostraConta"};

}  // namespace

TIntegracaoTipoOperacao::TIntegracaoTipoOperacao(TContextoCadTipoOP& Contexto, IRotinasIntegracaoTipoOperacao& Rotinas)
    : c_(Contexto), rotinas_(Rotinas)
{
}

bool TIntegracaoTipoOperacao::marcado(const QString& Controle) const
{
    return c_.Visao.Texto(Controle) == u"S"_s;
}

void TIntegracaoTipoOperacao::IntBanClick()
{
    const bool integra = c_.Visao.Indice(u"IntBan"_s) != kIntegracaoNunca;
    for (const char16_t* nome : kIntegracaoDadosBancarios)
        c_.Visao.Habilitar(QString::fromUtf16(nome), integra);
}

void TIntegracaoTipoOperacao::IntCxaClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const int opcao = v.Indice(u"IntCxa"_s);
    if (c_.Estado.Alteracao() && opcao != kIntegracaoNunca && opcao >= 0) {
        const auto parametros = ParametrosDaConexao(c_.Conexao);
        const auto parafat = parametros->RetornaParafat();
        const auto paracxa = parametros->BuscaParacxa();
        if (parafat && paracxa && v.Texto(u"CodOper"_s).trimmed() == parafat->GetTpoppad().trimmed()
            && paracxa->GetTipofechamento() == u"1"_s) {
            TMessageUtil::MostrarAlerta(u"O tipo de operação do PDV não pode integrar com caixa, devido ao sistema "
                                        u"estar \rconfigurado para utilizar fechamento detalhado nos parâmetros do "
                                        u"caixa."_s);
            v.DefinirIndice(u"IntCxa"_s, kIntegracaoNunca);
            v.DefinirIndice(u"InfContaCxa"_s, kIntegracaoContaNao);
            return;
        }
    }
    if (opcao == kIntegracaoSempre)
        v.DefinirIndice(u"InfContaCxa"_s, kIntegracaoContaSim);
    else if (opcao == kIntegracaoNunca)
        v.DefinirIndice(u"InfContaCxa"_s, kIntegracaoContaNao);
}

void TIntegracaoTipoOperacao::InfContaCxaClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    if (!(c_.Estado.Inclusao() || c_.Estado.Alteracao()))
        return;
    if (v.Indice(u"InfContaCxa"_s) == kIntegracaoContaNao && v.Indice(u"IntCxa"_s) == kIntegracaoSempre) {
        TMessageUtil::MostrarInformacao(
            u"Você escolheu sempre integrar com caixa, portanto a conta caixa deve ser obrigatória."_s);
        v.DefinirIndice(u"InfContaCxa"_s, kIntegracaoContaSim);
        v.Focar(u"InfContaCxa"_s);
    }
}

// ------------------------------------------- card administrator or finance

void TIntegracaoTipoOperacao::ligaVinculo(const QString& Controle, const QString& Outro, const QString& Vinculo)
{
    if (ligando_)
        return;
    ligando_ = true;
    if (marcado(Controle))
        c_.Visao.DefinirTexto(Outro, u"N"_s);
    ligando_ = false;
    PLimpaVinculoFinanceiro(Vinculo);
    abreListaVinculo(Vinculo);
}

void TIntegracaoTipoOperacao::ckAdmCartClick()
{
    ligaVinculo(u"ckAdmCart"_s, u"ckFinanceira"_s, u"A"_s);
}

void TIntegracaoTipoOperacao::ckFinanceiraClick()
{
    ligaVinculo(u"ckFinanceira"_s, u"ckAdmCart"_s, u"F"_s);
}

void TIntegracaoTipoOperacao::abreListaVinculo(const QString& Vinculo)
{
    operacoes::TConsultasOpcoesOperacao consultas(c_.Conexao);
    lista_ = Vinculo == u"A"_s ? consultas.AdministradorasCartao() : consultas.Financeiras();
    QStringList nomes;
    for (const auto& l : lista_)
        nomes << l.Nome;
    rotinas_.PreencherLista(kIntegracaoLookup, nomes);
    c_.Visao.DefinirIndice(kIntegracaoLookup, -1);
}

void TIntegracaoTipoOperacao::FechaListaVinculo()
{
    lista_.clear();
    rotinas_.PreencherLista(kIntegracaoLookup, {});
}

void TIntegracaoTipoOperacao::GroupTpDeIntegracaoExit()
{
    if (!marcado(u"ckAdmCart"_s) && !marcado(u"ckFinanceira"_s)) {
        PLimpaVinculoFinanceiro(QString());
        FechaListaVinculo();
    } else {
        c_.Visao.DefinirIndice(u"OpcaoIntegracaoFinanceiraAdmCart"_s, kIntegracaoNunca);
    }
}

void TIntegracaoTipoOperacao::OpcaoIntegracaoFinanceiraAdmCartClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const int opcao = v.Indice(u"OpcaoIntegracaoFinanceiraAdmCart"_s);
    if (opcao < 0)
        return;
    const bool integra = opcao != kIntegracaoNunca;
    if (!integra) {
        v.DefinirTexto(kIntegracaoCodigo, QString());
        v.DefinirIndice(kIntegracaoLookup, -1);
    }
    for (const QString& nome : {u"lblFinanceiraAdmCart"_s, kIntegracaoCodigo, kIntegracaoLookup})
        v.Mostrar(nome, integra);
}

void TIntegracaoTipoOperacao::PLimpaVinculoFinanceiro(const QString& Vinculo)
{
    IVisaoCadTipoOP& v = c_.Visao;
    if (c_.Estado.Inclusao())
        v.DefinirIndice(u"OpcaoIntegracaoFinanceiraAdmCart"_s, -1);
    v.DefinirTexto(kIntegracaoCodigo, QString());
    v.DefinirIndice(kIntegracaoLookup, -1);
    if (Vinculo == u"A"_s || Vinculo == u"F"_s) {
        tamanhoCodigo_ = Vinculo == u"A"_s ? 4 : 2;
        rotinas_.DefinirTamanhoMaximo(kIntegracaoCodigo, tamanhoCodigo_);
    }
}

void TIntegracaoTipoOperacao::CodFinanceiraAdmCartChange()
{
    const QString codigo = c_.Visao.Texto(kIntegracaoCodigo);
    int indice = -1;
    for (int i = 0; i < lista_.size(); ++i)
        if (lista_[i].Codigo == codigo) {
            indice = i;
            break;
        }
    c_.Visao.DefinirIndice(kIntegracaoLookup, indice);
}

void TIntegracaoTipoOperacao::CodFinanceiraAdmCartExit()
{
    if (!c_.Estado.SaiuComEnter())
        return;
    const QString codigo = c_.Visao.Texto(kIntegracaoCodigo);
    if (codigo.isEmpty())
        return;
    int tamanho = 0;
    if (marcado(u"ckFinanceira"_s))
        tamanho = 2;
    else if (marcado(u"ckAdmCart"_s))
        tamanho = 4;
    if (codigo.size() < tamanho) {
        c_.Visao.DefinirTexto(kIntegracaoCodigo, codigo.rightJustified(tamanho, u'0'));
        CodFinanceiraAdmCartChange();
    }
}

void TIntegracaoTipoOperacao::MostraFinanceiraAdmCartEnter()
{
    if (c_.Estado.SaiuComEnter() && c_.Visao.Texto(kIntegracaoCodigo).isEmpty())
        rotinas_.AbrirLista(kIntegracaoLookup);
}

void TIntegracaoTipoOperacao::MostraFinanceiraAdmCartExit()
{
    const int i = c_.Visao.Indice(kIntegracaoLookup);
    if (i >= 0 && i < lista_.size())
        c_.Visao.DefinirTexto(kIntegracaoCodigo, lista_[i].Codigo);
}

void TIntegracaoTipoOperacao::dsFinanceiraCartConDataChange()
{
    if (c_.Visao.Focado() != kIntegracaoLookup)
        return;
    MostraFinanceiraAdmCartExit();
}

void TIntegracaoTipoOperacao::MostraFinanceiraAdmCartCloseUp(bool ComMouse)
{
    if (ComMouse)
        rotinas_.FocarProximoControle();
}
