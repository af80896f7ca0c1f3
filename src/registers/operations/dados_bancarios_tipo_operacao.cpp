#include "registers/operations/dados_bancarios_tipo_operacao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "registers/operations/consultas_operacoes_bancos.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/porta_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The controls of the group "&Dados Bancários".
const QStringList kBancariosControles = {u"DadBan"_s, u"CodBanco"_s,   u"MostraBanco"_s, u"CodAgen"_s,
                                         u"MostraAgencia"_s,       u"Conta"_s,      u"MostraConta"_s};

// The kinds "5 - Entradas Pagar" to "8 - Entradas Receber".
bool bancariosTipoFinanceiro(int Indice)
{
    return Indice >= 4 && Indice <= 7;
}

constexpr int kBancariosEntradaMercadorias = 8;

}  // namespace

TDadosBancariosTipoOperacao::TDadosBancariosTipoOperacao(TContextoCadTipoOP& Contexto, IPortaCadTipoOP& Porta)
    : ctx_(Contexto), porta_(Porta)
{
}

void TDadosBancariosTipoOperacao::CarregaBancos()
{
    QStringList textos;
    chavesBancos_.clear();
    for (const operacoes::TItemBusca& b : operacoes::TConsultasBancosOperacao(ctx_.Conexao).Bancos()) {
        chavesBancos_ << b.Chave.trimmed();
        textos << b.Texto;
    }
    porta_.DefinirListaBusca(u"MostraBanco"_s, textos);
}

void TDadosBancariosTipoOperacao::CodBancoEnter()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    if (v.Indice(u"IntBan"_s) != 0 || v.Indice(u"IntPreData"_s) != 0)
        return;
    for (const QString& c : {u"CodBanco"_s, u"CodAgen"_s, u"Conta"_s})
        v.DefinirTexto(c, QString());
    for (const QString& c : kBancariosControles)
        if (c != u"DadBan"_s)
            v.Habilitar(c, false);
    v.Habilitar(u"EmiteCheque"_s, false);
}

void TDadosBancariosTipoOperacao::IntPreDataExit()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    if (v.Indice(u"IntPreData"_s) == 0)
        return;
    v.Habilitar(u"EmiteCheque"_s, true);
    for (const QString& c : kBancariosControles)
        v.Habilitar(c, true);
    v.Focar(u"CodBanco"_s);
}

// A bank-data edit left with Enter: empty passes; otherwise the code,
// zero-padded to Digitos when given, must be found, or Recusa empties and
// focuses the edit; found, the focus goes on to Seguinte unless OK takes it.
void TDadosBancariosTipoOperacao::conferirSaida(const QString& Edit, int Digitos,
                                               const std::function<bool(const QString&)>& Existe,
                                               const QString& Recusa, const QString& Seguinte,
                                               const QString& ProximoFoco)
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    if (!ctx_.Estado.SaiuComEnter())
        return;
    QString codigo = v.Texto(Edit).trimmed();
    if (codigo.isEmpty())
        return;
    if (Digitos > 0) {
        codigo = FStrZero(codigo, Digitos);
        v.DefinirTexto(Edit, codigo);
    }
    if (!Existe(codigo)) {
        TMessageUtil::MostrarAlerta(Recusa);
        v.DefinirTexto(Edit, QString());
        v.Focar(Edit);
        return;
    }
    if (ProximoFoco != u"BtOk"_s)
        v.Focar(Seguinte);
}

void TDadosBancariosTipoOperacao::CodBancoExit(const QString& ProximoFoco)
{
    operacoes::TConsultasBancosOperacao consultas(ctx_.Conexao);
    conferirSaida(
        u"CodBanco"_s, 4, [&](const QString& Banco) { return consultas.ExisteBanco(Banco); }, u"Banco inválido!"_s,
        u"CodAgen"_s, ProximoFoco);
}

void TDadosBancariosTipoOperacao::CodAgenExit(const QString& ProximoFoco)
{
    operacoes::TConsultasBancosOperacao consultas(ctx_.Conexao);
    const QString banco = ctx_.Visao.Texto(u"CodBanco"_s).trimmed();
    conferirSaida(
        u"CodAgen"_s, 5, [&](const QString& Agencia) { return consultas.ExisteAgencia(banco, Agencia); },
        u"Agência inválida!"_s, u"Conta"_s, ProximoFoco);
}

void TDadosBancariosTipoOperacao::ContaExit(const QString& ProximoFoco)
{
    operacoes::TConsultasBancosOperacao consultas(ctx_.Conexao);
    const QString banco = ctx_.Visao.Texto(u"CodBanco"_s).trimmed();
    const QString agencia = ctx_.Visao.Texto(u"CodAgen"_s).trimmed();
    conferirSaida(
        u"Conta"_s, 0, [&](const QString& Conta) { return consultas.ExisteConta(banco, agencia, Conta); },
        u"Conta inválida!"_s, u"EmiteCheque"_s, ProximoFoco);
}

void TDadosBancariosTipoOperacao::CodAgenEnter()
{
    QStringList textos;
    chavesAgencias_.clear();
    for (const operacoes::TItemBusca& a :
         operacoes::TConsultasBancosOperacao(ctx_.Conexao).Agencias(ctx_.Visao.Texto(u"CodBanco"_s).trimmed())) {
        chavesAgencias_ << a.Chave.trimmed();
        textos << a.Texto;
    }
    porta_.DefinirListaBusca(u"MostraAgencia"_s, textos);
    sincronizar(u"CodAgen"_s, u"MostraAgencia"_s, chavesAgencias_);
}

void TDadosBancariosTipoOperacao::ContaEnter()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    QStringList textos;
    chavesContas_.clear();
    operacoes::TConsultasBancosOperacao consultas(ctx_.Conexao);
    for (const operacoes::TItemBusca& c :
         consultas.Contas(v.Texto(u"CodBanco"_s).trimmed(), v.Texto(u"CodAgen"_s).trimmed())) {
        chavesContas_ << c.Chave.trimmed();
        textos << c.Texto;
    }
    porta_.DefinirListaBusca(u"MostraConta"_s, textos);
    sincronizar(u"Conta"_s, u"MostraConta"_s, chavesContas_);
}

void TDadosBancariosTipoOperacao::sincronizar(const QString& Edit, const QString& Busca, const QStringList& Chaves)
{
    ctx_.Visao.DefinirIndice(Busca, static_cast<int>(Chaves.indexOf(ctx_.Visao.Texto(Edit).trimmed())));
}

void TDadosBancariosTipoOperacao::escolher(const QString& Busca, const QString& Edit, const QStringList& Chaves)
{
    const int i = ctx_.Visao.Indice(Busca);
    if (i >= 0 && i < Chaves.size())
        ctx_.Visao.DefinirTexto(Edit, Chaves.at(i));
}

void TDadosBancariosTipoOperacao::entrarBusca(const QString& Busca, const QString& Edit)
{
    if (ctx_.Estado.SaiuComEnter() && ctx_.Visao.Texto(Edit).trimmed().isEmpty())
        porta_.AbrirListaBusca(Busca);
}

void TDadosBancariosTipoOperacao::CodBancoChange()
{
    if (chavesBancos_.isEmpty())
        CarregaBancos();
    sincronizar(u"CodBanco"_s, u"MostraBanco"_s, chavesBancos_);
}

void TDadosBancariosTipoOperacao::CodAgenChange()
{
    sincronizar(u"CodAgen"_s, u"MostraAgencia"_s, chavesAgencias_);
}

void TDadosBancariosTipoOperacao::ContaChange()
{
    sincronizar(u"Conta"_s, u"MostraConta"_s, chavesContas_);
}

void TDadosBancariosTipoOperacao::MostraBancoClick()
{
    escolher(u"MostraBanco"_s, u"CodBanco"_s, chavesBancos_);
}

void TDadosBancariosTipoOperacao::MostraAgenciaClick()
{
    escolher(u"MostraAgencia"_s, u"CodAgen"_s, chavesAgencias_);
}

void TDadosBancariosTipoOperacao::MostraContaClick()
{
    escolher(u"MostraConta"_s, u"Conta"_s, chavesContas_);
}

void TDadosBancariosTipoOperacao::MostraBancoEnter()
{
    if (chavesBancos_.isEmpty())
        CarregaBancos();
    entrarBusca(u"MostraBanco"_s, u"CodBanco"_s);
}

void TDadosBancariosTipoOperacao::MostraAgenciaEnter()
{
    entrarBusca(u"MostraAgencia"_s, u"CodAgen"_s);
}

void TDadosBancariosTipoOperacao::MostraContaEnter()
{
    entrarBusca(u"MostraConta"_s, u"Conta"_s);
}

void TDadosBancariosTipoOperacao::BuscaCloseUp()
{
    porta_.FocarProximo();
}

bool TDadosBancariosTipoOperacao::EscNaLista(const QString& Lista)
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    if (Lista == u"MostraBanco"_s) {
        v.DefinirTexto(u"CodBanco"_s, QString());
        v.DefinirIndice(u"MostraBanco"_s, -1);
        v.Focar(u"EmiteCheque"_s);
        return true;
    }
    const QString edit = Lista == u"MostraAgencia"_s ? u"CodAgen"_s
                         : Lista == u"MostraConta"_s ? u"Conta"_s
                                                      : QString();
    if (edit.isEmpty())
        return false;
    v.DefinirTexto(edit, QString());
    v.Focar(edit);
    return true;
}

void TDadosBancariosTipoOperacao::InfContaCxaExit()
{
    if (!ctx_.Estado.SaiuComEnter() || !bancariosTipoFinanceiro(ctx_.Visao.Indice(u"TpOperacao"_s)))
        return;
    ctx_.Visao.Focar(u"TabIntegracao"_s);
    ctx_.Visao.Focar(u"IntBan"_s);
}

void TDadosBancariosTipoOperacao::IntBanEnter()
{
    ctx_.Visao.Habilitar(u"BtOk"_s, true);
}

void TDadosBancariosTipoOperacao::GeraPagarExit()
{
    if (!ctx_.Estado.SaiuComEnter() || ctx_.Visao.Indice(u"TpOperacao"_s) != kBancariosEntradaMercadorias)
        return;
    ctx_.Visao.Focar(u"TabComp"_s);
    ctx_.Visao.Focar(u"AtualEst"_s);
}
