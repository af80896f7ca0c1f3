/*
 * Serves the code fields of the customer's related registers and their drop-downs from one table
 * of member data, so the handlers take a member and look up its control names, hint and register
 * there. Rows read from the database are cached in listas_; a typed code finds its description in
 * that cache without a query, and a chosen row writes its key back into the code field. Leaving a
 * field, entering a list and closing a list depend on estado_.UltimaTecla, which must already hold
 * the last key. Descriptions stay empty until AbrirListas or AtualizarListas has filled the cache.
 */
#include "registers/customers/relacionados_cliente.h"

#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "registers/customers/checagens_relacionados_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/pesquisa_clientes.h"
#include "registers/customers/visao_cad_clie.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// These follow the Windows virtual key codes, not Qt's Key values, so a key must be translated
// before it is compared with them.
constexpr int kEnterRelacionado = 13;
constexpr int kEscRelacionado = 27;
constexpr int kF2Relacionado = 113;
// The status bar's panel of the fields' hints.
constexpr int kPainelDica = 2;

}  // namespace

TRelacionadosCliente::TRelacionadosCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado,
                                           IPortaRelacionadosCliente& Porta, TChecagensRelacionadosCliente& Checagens,
                                           TCustomConnection* Conexao)
    : visao_(Visao), estado_(Estado), porta_(Porta), checagens_(Checagens), consultas_(Conexao)
{
}

// The member's numeric value is the index into this table, so the rows must stand in the order of
// the enumeration and a new member needs its row at the same position. The table is built on the
// first call and lives until the program ends, so the references handed out stay valid.
const TRelacionadosCliente::TMembro& TRelacionadosCliente::membro(TMembroRelacionado Membro)
{
    // Code, drop-down, hint, register (menu item or form name), and the
    // member's differences from the family.
    static const TMembro membros[] = {
        {u"CodClasCli"_s, u"MostraStatus"_s,
         u"Clique no botão ao lado ou tecle F2 para incluir uma classificação."_s, u"StClient"_s, {}, true, true},
        {u"CodSegmento"_s, u"MostraSegmento"_s,
         u"Clique no botão ao lado ou tecle F2 para incluir um segmento."_s, u"SegMerca"_s, {}, true, true},
        {u"CodVendend1"_s, u"MostraVendedor"_s,
         u"Clique no botão ao lado ou tecle F2 para incluir um vendedor."_s, u"CadVend"_s, {}, true, true},
        {u"CodTranspt"_s, u"MostraTransportadora"_s,
         u"Clique no botão ao lado ou tecle F2 para incluir uma transportadora."_s, u"CadTrans"_s, {}, true,
         true},
        {u"CodPrazo"_s, u"MostraPrazo"_s,
         u"Clique no botão ao lado ou tecle F2 para incluir um prazo."_s, {}, u"CadCdPra"_s, true, true},
        {u"CtCtBred"_s, u"MostraContaContabil"_s,
         u"Clique no botão ao lado ou tecle F2 para incluir uma conta contábil."_s, {}, {}, true, true},
        {u"CodRota"_s, u"MostraRota"_s, {}, {}, {}, false, true},
        {u"CodTVenda"_s, u"MostraTVenda"_s, {}, {}, {}, false, false, true},
        {u"CodOpCel"_s, u"MostraOpCel"_s, {}, {}, u"FCdOpCel"_s, false, false, true},
        {u"CodFornec"_s, {}, {}, {}, {}, false, false},
    };
    return membros[static_cast<int>(Membro)];
}

QString TRelacionadosCliente::CampoCodigo(TMembroRelacionado Membro)
{
    return membro(Membro).Codigo;
}

QString TRelacionadosCliente::CampoLista(TMembroRelacionado Membro)
{
    return membro(Membro).Lista;
}

void TRelacionadosCliente::AbrirListas()
{
    // The loop stops at the mobile operator because the supplier, the last row of the table, has
    // no drop-down to fill. A read that throws leaves the members after it unread.
    for (int m = 0; m <= static_cast<int>(TMembroRelacionado::OperadoraCelular); ++m)
        listas_[m] = consultas_.ListaRelacionado(static_cast<TMembroRelacionado>(m));
}

void TRelacionadosCliente::AtualizarListas()
{
    for (int m = 0; m <= static_cast<int>(TMembroRelacionado::OperadoraCelular); ++m) {
        // The try stands inside the loop so that one failing member does not stop the refresh of
        // the others.
        try {
            listas_[m] = consultas_.ListaRelacionado(static_cast<TMembroRelacionado>(m));
        } catch (const std::exception&) {
            // A refresh that fails leaves the rows as they were.
        }
    }
}

const QList<TLinhaRelacionado>& TRelacionadosCliente::Lista(TMembroRelacionado Membro) const
{
    // One shared empty list lets a reference be returned for a member whose rows were not read,
    // such as the supplier.
    static const QList<TLinhaRelacionado> vazia;
    const auto i = listas_.constFind(static_cast<int>(Membro));
    return i == listas_.cend() ? vazia : *i;
}

QString TRelacionadosCliente::Descricao(TMembroRelacionado Membro, const QString& Codigo) const
{
    const QString codigo = Codigo.trimmed();
    if (codigo.isEmpty())
        return {};
    // The accounts are keyed by number: "0110" is account 110.
    bool numero = false;
    // Text that is not a number leaves numero false, and the account is then compared as text like
    // the other members, where "1" does not match "001".
    const int conta = Membro == TMembroRelacionado::ContaContabil ? codigo.toInt(&numero) : 0;
    for (const TLinhaRelacionado& l : Lista(Membro))
        if (numero ? l.Codigo.toInt() == conta : l.Codigo == codigo)
            return l.Descricao;
    return {};
}

void TRelacionadosCliente::CodigoEnter(TMembroRelacionado Membro)
{
    const QString& dica = membro(Membro).Dica;
    if (!dica.isEmpty())
        porta_.DefinirPainelStatus(kPainelDica, dica);
}

void TRelacionadosCliente::CodigoChange(TMembroRelacionado Membro)
{
    const TMembro& m = membro(Membro);
    // The supplier has no cached rows to describe its code, so a typed code leaves the name shown
    // as it is.
    if (Membro == TMembroRelacionado::Fornecedor) {
        if (visao_.Texto(m.Codigo).trimmed().isEmpty())
            visao_.DefinirTexto(u"MostraFornecedor"_s, QString());
        return;
    }
    // A code found in no row gives an empty text, so the description of the previous code does not
    // stay beside the new one.
    visao_.DefinirTexto(m.Lista, Descricao(Membro, visao_.Texto(m.Codigo)));
}

bool TRelacionadosCliente::checar(TMembroRelacionado Membro)
{
    switch (Membro) {
    case TMembroRelacionado::Status:
        return checagens_.CodClasCliExit2();
    case TMembroRelacionado::Segmento:
        return checagens_.CodSegmentoExit2();
    case TMembroRelacionado::Vendedor:
        return checagens_.CodVendend1Exit2();
    case TMembroRelacionado::Transportadora:
        return checagens_.CodTransptExit2();
    case TMembroRelacionado::Prazo:
        return checagens_.CodPrazoExit2();
    case TMembroRelacionado::ContaContabil:
        return checagens_.CtCtBredExit2();
    case TMembroRelacionado::Rota:
        return checagens_.CodRotaExit2();
    case TMembroRelacionado::TipoVenda:
        return checagens_.CodTVendaExit2();
    case TMembroRelacionado::OperadoraCelular:
        return checagens_.CodOpCelExit2();
    case TMembroRelacionado::Fornecedor:
        break;
    }
    // The supplier leaves the switch to be handled here because passing its check can also change
    // the pending tie; a refused code returns before touching it.
    if (!checagens_.CodFornecExit2(true))
        return false;
    // A supplier field left blank unties every supplier of the customer
    // when the customer is saved.
    if (visao_.Texto(u"CodFornec"_s).trimmed().isEmpty()) {
        checagens_.AmarracaoPendente = true;
        checagens_.FornecedorAmarrado.clear();
    }
    return true;
}

bool TRelacionadosCliente::CodigoExit(TMembroRelacionado Membro)
{
    // Leaving by mouse or by a key other than Enter runs no check and is let through.
    if (estado_.UltimaTecla != kEnterRelacionado)
        return true;
    if (!checar(Membro))
        return false;
    // The panel is emptied only after the check passed, so a refused code keeps its hint on the
    // status bar.
    if (membro(Membro).EsvaziaPainel)
        porta_.DefinirPainelStatus(kPainelDica, QString());
    return true;
}

void TRelacionadosCliente::abrirCadastro(TMembroRelacionado Membro)
{
    const TMembro& m = membro(Membro);
    // The menu item is preferred over the form name; a member with neither, such as the route,
    // opens nothing.
    if (!m.TelaMenu.isEmpty())
        porta_.AbrirTelaMenu(m.TelaMenu);
    else if (!m.TelaForm.isEmpty())
        porta_.AbrirTelaForm(m.TelaForm);
}

bool TRelacionadosCliente::CodigoKeyDown(TMembroRelacionado Membro, int Tecla)
{
    const TMembro& m = membro(Membro);
    // F2 on a member without a register returns false, which leaves the key to the caller.
    if (Tecla != kF2Relacionado || (m.TelaMenu.isEmpty() && m.TelaForm.isEmpty()))
        return false;
    abrirCadastro(Membro);
    return true;
}

void TRelacionadosCliente::BtIncluiClick(TMembroRelacionado Membro)
{
    abrirCadastro(Membro);
}

void TRelacionadosCliente::ListaEnter(TMembroRelacionado Membro)
{
    const TMembro& m = membro(Membro);
    if (m.Lista.isEmpty() || estado_.UltimaTecla != kEnterRelacionado || !visao_.Texto(m.Codigo).trimmed().isEmpty())
        return;
    porta_.AbrirLista(m.Lista);
    // The row can be selected only once the list is open, so this follows AbrirLista. It applies
    // to the sale type and the mobile operator.
    if (m.DesceAoEntrar)
        porta_.SelecionarPrimeiraLinha(m.Lista);
}

void TRelacionadosCliente::ListaDropDown(TMembroRelacionado Membro)
{
    const TMembro& m = membro(Membro);
    // The mobile operator's selection is left alone when its list opens; in this class its first
    // row is selected only through ListaEnter.
    if (!m.Lista.isEmpty() && Membro != TMembroRelacionado::OperadoraCelular)
        porta_.SelecionarPrimeiraLinha(m.Lista);
}

void TRelacionadosCliente::ListaEscolha(TMembroRelacionado Membro, const QString& Chave)
{
    const TMembro& m = membro(Membro);
    const QString chave = Chave.trimmed();
    switch (Membro) {
    case TMembroRelacionado::OperadoraCelular:
        visao_.DefinirTexto(m.Codigo, chave.isEmpty() ? QString() : FStrZero(chave, 3));
        return;
    case TMembroRelacionado::TipoVenda:
        // Unlike the other members, an empty key does not clear the sale type already typed.
        if (!chave.isEmpty())
            visao_.DefinirTexto(m.Codigo, chave);
        return;
    case TMembroRelacionado::Fornecedor:
        return;
    default:
        // CodigoChange also changes what the drop-down shows while the code is being typed. The
        // focus test keeps such a change from writing back over the typed text.
        if (visao_.Focado() == m.Lista)
            visao_.DefinirTexto(m.Codigo, chave);
        return;
    }
}

void TRelacionadosCliente::ListaCloseUp(TMembroRelacionado Membro)
{
    if (!membro(Membro).FechaLista || estado_.UltimaTecla == kEscRelacionado
        || estado_.UltimaTecla == kEnterRelacionado)
        return;
    porta_.FocarProximoControle();
}

void TRelacionadosCliente::PesquisaClick(TPesquisaClientes& Pesquisa)
{
    const QString usuario = ValoresLogin().UsuarioLogado;
    if (usuario != u"MESTRE"_s && usuario != u"ADMIN"_s) {
        TMessageUtil::MostrarAlerta(u"Você não tem acesso a configuração dos campos de pesquisa."_s);
    } else {
        porta_.ConfigurarPesquisa(u"CLIENTE"_s);
        // This runs after the modal configuration has closed, so the search is rebuilt from what
        // was chosen there.
        Pesquisa.BtPesqClick();
    }
    if (visao_.Visivel(u"EdtPesquisa"_s) && visao_.Habilitado(u"EdtPesquisa"_s))
        visao_.Focar(u"EdtPesquisa"_s);
}
