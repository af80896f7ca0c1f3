/*
 * Runs the part of the seller register that depends on the seller's type: the fields shown and
 * enabled, the supervisor, the responsible seller, the supplier, the price list and the network
 * levels. FormCreate comes first, because it loads the parameters into the shared state and fills
 * the lists whose positions the code relies on. Mostrar or Limpar then sets the view, and the
 * event handlers keep each code and its list in step. For a save, ValidarGravacao checks the
 * fields, PreencherGravacao fills the row and GravarSeguimentos updates the dependent records.
 * Field values live in the view, the mode and last key in estado_.
 */
#include "registers/partners/tipos_vendedor.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/message_util.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "registers/partners/comissaonivel_dao.h"
#include "registers/partners/estado_cad_vende.h"
#include "registers/partners/visao_cad_vende.h"

#include <QSet>

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterTiposVendedor = 13;
constexpr int kEscTiposVendedor = 27;

// Positions of the type group and their stored letters.
constexpr int kPosVendedorTiposVend = 0;
constexpr int kPosColaboradoresTiposVend = 2;
constexpr int kPosSupervisorTiposVend = 3;
constexpr int kPosPrepostoTiposVend = 4;
constexpr int kPosRedeTiposVend = 5;
// The index of a letter is the position of its type, so position 2 is stored as C and position 4
// as P. TipoSelecionado and Mostrar read it in opposite directions, and its order must match the
// items that FormCreate sets.
const QString kLetrasTiposVendedor = u"VACSPR"_s;
// The search panel's type filter begins with "Todos".
constexpr int kFiltroPrepostoTiposVendedor = 5;

// The price list's entries and stored codes, in the combo's order (4 is not
// used).
struct TPrecoTiposVendedor {
    const char16_t* Item;
    int Codigo;
};
// The index here is the combo's index and differs from the stored code: index 3 stores 5 and index
// 5 stores 6. Code outside this table goes through CodigoPreco and IndicePreco.
constexpr TPrecoTiposVendedor kPrecosTiposVendedor[] = {
    {u"Preço 1", 1}, {u"Preço 2", 2}, {u"Preço 3", 3}, {u"Preço 4", 5}, {u"Preço Médio", 7}, {u"Preço Custo", 6},
};

const QString kMascaraCpfTiposVendedor = u"999.999.999-99;0;_"_s;
const QString kMascaraCnpjTiposVendedor = u"99.999.999/9999-99;0;_"_s;

// Where the focus goes once the responsible-seller list or the levels
// dialog closes.
const QString kAposResponsavelTiposVendedor = u"Comissao"_s;
const QString kAposNiveisTiposVendedor = u"CodFornec"_s;

QString textoColunaTiposVendedor(const QVariantHash& Linha, const char* Coluna)
{
    return db::TextoDaLinha(Linha, QLatin1String(Coluna)).trimmed();
}

}  // namespace

TTiposVendedor::TTiposVendedor(IVisaoCadVende& Visao, TEstadoCadVende& Estado, TCustomConnection* Conexao,
                               IMotorCadVende& Motor)
    : visao_(Visao), estado_(Estado), conexao_(Conexao), motor_(Motor), consultas_(Conexao)
{
}

// ------------------------------------------------------------------ opening

void TTiposVendedor::FormCreate()
{
    // These flags are set before anything on the view is configured, because the steps below and
    // the later handlers read them.
    estado_.NetworkMarketing = FUsaNetworkMarketing();
    estado_.UsaPrecoVendedor = FUsaPrecoDoVendedor();
    estado_.VinculoFornecedor = instalacao::VinculoFornecedorVendedor();
    estado_.MetasPorValor = instalacao::MetasVendedorPorValor();

    visao_.DefinirItens(u"TipoVendedor"_s, {u"Vendedor"_s, u"Atendente"_s, u"Colaboradores"_s, u"Supervisor"_s,
                                            u"Preposto"_s});
    visao_.DefinirColunas(u"TipoVendedor"_s, 5);
    PConfiguraNetworkMarketing();

    QStringList precos;
    for (const TPrecoTiposVendedor& p : kPrecosTiposVendedor)
        precos << QString::fromUtf16(p.Item);
    visao_.DefinirItens(u"CBPrecoVendedor"_s, precos);
    visao_.Mostrar(u"CBPrecoVendedor"_s, estado_.UsaPrecoVendedor);
    visao_.Mostrar(u"lblPrecoVendedor"_s, estado_.UsaPrecoVendedor);

    visao_.Mostrar(u"btMeta"_s, !FExisteTabelasTelefonia());
    ReabrirListas(u"0"_s);
}

bool TTiposVendedor::FUsaNetworkMarketing()
{
    // Only the exact letter S turns the feature on; any other value, an empty one included, leaves
    // it off.
    return TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(conexao_))->RetornaParapdv()->GetNetworkmarketing() == u"S"_s;
}

bool TTiposVendedor::FUsaPrecoDoVendedor()
{
    return TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(conexao_))->RetornaParapdv()->GetUsaprecodovendedor() == u"S"_s;
}

bool TTiposVendedor::FExisteTabelasTelefonia()
{
    // The answer is kept after the first query, so a change in the database is not noticed during
    // the life of this object.
    if (!telefonia_)
        telefonia_ = consultas_.ExisteTabelasTelefonia();
    return *telefonia_;
}

void TTiposVendedor::PConfiguraNetworkMarketing()
{
    if (estado_.NetworkMarketing) {
        QStringList itens = visao_.Itens(u"TipoVendedor"_s);
        // The item is added only while the list has exactly five entries, so its position becomes
        // 5 and a second call does not add it again.
        if (itens.size() == kPosRedeTiposVend) {
            itens << u"Rede"_s;
            visao_.DefinirItens(u"TipoVendedor"_s, itens);
        }
        visao_.DefinirColunas(u"TipoVendedor"_s, 6);
        PMostraNetworkMarketing(true);
    } else {
        PMostraNetworkMarketing(false);
    }
}

void TTiposVendedor::ReabrirListas(const QString& CodVendedor)
{
    // The lists are kept beside the combos because the click handlers use a combo's index to find
    // the seller's code. Both must therefore be refilled together and in the same order; the
    // selections are then set again from the codes in the fields.
    supervisores_ = consultas_.Supervisores();
    responsaveis_ = consultas_.Responsaveis(CodVendedor);
    QStringList nomes;
    for (const TVendedorDaLista& v : supervisores_)
        nomes << v.Nome;
    visao_.DefinirItens(u"MostraSupervisor"_s, nomes);
    nomes.clear();
    for (const TVendedorDaLista& v : responsaveis_)
        nomes << v.Nome;
    visao_.DefinirItens(u"MostraVendedorResponsavel"_s, nomes);
    CodSupervisorChange();
    CodVendedorResponsavelChange();
}

// ---------------------------------------------------------------- the type

bool TTiposVendedor::Editando() const
{
    // Outside these two modes PAjustaTipoVendedor leaves the responsible seller, Senha and
    // Comissao disabled.
    return estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s;
}

bool TTiposVendedor::Rede() const
{
    return estado_.NetworkMarketing && visao_.Indice(u"TipoVendedor"_s) == kPosRedeTiposVend;
}

QString TTiposVendedor::codigoAtual() const
{
    return visao_.Texto(u"CodVendedor"_s).trimmed();
}

QString TTiposVendedor::TipoSelecionado() const
{
    // Without a usable position the answer is the letter that Mostrar set aside, so an R seller
    // opened while network marketing is off is saved as R again. When there is none either, the
    // result is empty and PreencherGravacao leaves the row's type alone.
    const int i = visao_.Indice(u"TipoVendedor"_s);
    if (i >= 0 && i < kLetrasTiposVendedor.size() && (i != kPosRedeTiposVend || estado_.NetworkMarketing))
        return kLetrasTiposVendedor.mid(i, 1);
    return tipoSemPosicao_;
}

bool TTiposVendedor::TipoComSenha() const
{
    const int i = visao_.Indice(u"TipoVendedor"_s);
    return i == kPosVendedorTiposVend || i == kPosColaboradoresTiposVend;
}

void TTiposVendedor::TipoVendedorClick()
{
    PAjustaTipoVendedor();
}

// Works out the dependent fields again from the selected position and the mode, and can be called
// repeatedly. It also erases values that do not belong to the selected type, so it has to run
// before a record's own values are put in those fields.
void TTiposVendedor::PAjustaTipoVendedor()
{
    const int tipo = visao_.Indice(u"TipoVendedor"_s);
    const bool supervisor = tipo == kPosSupervisorTiposVend;
    const bool preposto = tipo == kPosPrepostoTiposVend;
    const bool rede = Rede();
    const bool editando = Editando();

    // The supplier belongs to the network sellers.
    if (supervisor)
        visao_.DefinirTexto(u"Comissao"_s, u"0"_s);
    else if (!rede)
        visao_.DefinirTexto(u"CodFornec"_s, QString());

    for (const char* c : {"lblSupervisor", "CodSupervisor", "MostraSupervisor"})
        visao_.Mostrar(QLatin1String(c), !supervisor);

    // Both fields are disabled first and enabled again only for a Preposto being edited, so no
    // enabled state is left over from the type or mode before.
    visao_.Habilitar(u"CodVendedorResponsavel"_s, false);
    visao_.Habilitar(u"MostraVendedorResponsavel"_s, false);
    for (const char* c : {"lblVendedorResponsavel", "CodVendedorResponsavel", "MostraVendedorResponsavel"})
        visao_.Mostrar(QLatin1String(c), preposto);
    if (!supervisor && editando) {
        visao_.Habilitar(u"CodVendedorResponsavel"_s, preposto);
        visao_.Habilitar(u"MostraVendedorResponsavel"_s, preposto);
    }

    if (estado_.Usavendedor2 == u"S"_s) {
        visao_.Mostrar(u"lblLinksForcaVenda"_s, tipo == kPosVendedorTiposVend);
        visao_.Mostrar(u"LinksForcaVendaPrepostos"_s, tipo == kPosVendedorTiposVend);
    }

    visao_.DefinirTexto(u"CodVendedorResponsavel"_s, QString());
    visao_.DefinirTexto(u"LinksForcaVendaPrepostos"_s, QString());

    const bool senha = editando && TipoComSenha();
    visao_.Habilitar(u"Senha"_s, senha);
    visao_.Habilitar(u"lblSenha"_s, senha);

    visao_.Habilitar(u"Comissao"_s, !supervisor && editando);

    PHabilitaNetworkMarketing((rede && editando) || estado_.VinculoFornecedor);

    if (tipo == kPosColaboradoresTiposVend) {
        if (editando)
            visao_.Focar(u"Senha"_s);
        PMostraNetworkMarketing(false);
    } else if (rede) {
        PMostraNetworkMarketing(true);
    } else {
        if (estado_.Opcao == u"I"_s)
            visao_.DefinirTexto(u"Senha"_s, QString());
        PMostraNetworkMarketing(false);
    }
}

void TTiposVendedor::PAjustaTipoPreposto()
{
    // Acts only on the letter N. The same type is disabled in two groups at different positions, 4
    // in the type group and 5 in the search filter.
    if (estado_.Usavendedor2 != u"N"_s)
        return;
    visao_.HabilitarItem(u"TipoVendedor"_s, kPosPrepostoTiposVend, false);
    visao_.HabilitarItem(u"rgrTipoVend"_s, kFiltroPrepostoTiposVendedor, false);
    visao_.Mostrar(u"lblLinksForcaVenda"_s, false);
    visao_.Mostrar(u"LinksForcaVendaPrepostos"_s, false);
}

// ------------------------------------------------------------- the network

void TTiposVendedor::PMostraNetworkMarketing(bool Mostrar)
{
    // The supplier fields have two independent reasons to appear, the network type or the
    // installation's supplier link. The level panel and the import button depend on the network
    // type alone.
    const bool fornecedor = Mostrar || estado_.VinculoFornecedor;
    for (const char* c : {"lblFornecedor", "CodFornec", "MostraFornec"})
        visao_.Mostrar(QLatin1String(c), fornecedor);
    visao_.Mostrar(u"pnlNetworkMarketing"_s, Mostrar && estado_.Opcao != u"I"_s);
    visao_.Mostrar(u"btnImportar"_s, Mostrar);
    if (!Mostrar) {
        // A type outside the network goes back to one level. When a record is being shown, Mostrar
        // calls PMostraNiveis later to put in the real count.
        visao_.DefinirTexto(u"Nivel"_s, u"1"_s);
        visao_.DefinirTexto(u"CodFornec"_s, QString());
    }
}

void TTiposVendedor::PHabilitaNetworkMarketing(bool Sim)
{
    for (const char* c : {"Nivel", "btnComissao", "CodFornec", "MostraFornec", "btnImportar"})
        visao_.Habilitar(QLatin1String(c), Sim);
}

void TTiposVendedor::PMostraNiveis(const QString& CodVendedor)
{
    int niveis = 1;
    // The stored count is held between 1 and 10: no stored levels gives 1, and 12 would give 10.
    // Other types, or a seller without a code, get 1 without a query.
    if (Rede() && !CodVendedor.isEmpty())
        niveis = std::clamp(TComissaonivelDao(conexao_).QuantidadeNiveis(CodVendedor), 1, 10);
    visao_.DefinirTexto(u"Nivel"_s, QString::number(niveis));
}

void TTiposVendedor::PExcluiComissaoNivel(const QString& CodVendedor)
{
    TComissaonivelDao(conexao_).ExcluiNiveisDoVendedor(CodVendedor);
}

void TTiposVendedor::PCancelaComissaoNivel(const QString& CodVendedor)
{
    if (CodVendedor.trimmed().isEmpty())
        return;
    // The stored type decides, not the one on the view, which may not be saved yet. A seller
    // already stored as R keeps the levels; for the others they are removed in a transaction
    // opened here.
    if (consultas_.TipoGravado(CodVendedor) == u"R"_s)
        return;
    conexao_->ExecutarEmTransacao([&] { PExcluiComissaoNivel(CodVendedor); });
}

// Walks up the chain from the proposed supervisor and answers false if it reaches the seller on
// the view. For seller 0003, a proposed 0005 whose own supervisor is 0003 is refused, while 0005
// under 0002, with nobody above, is accepted. A seller without a code cannot be met in the chain,
// so the walk gives true.
bool TTiposVendedor::FSupervisorForaDaRede(const QString& CodSupervisor)
{
    const QString vendedor = codigoAtual();
    QString atual = CodSupervisor.trimmed();
    if (!vendedor.isEmpty() && atual == vendedor)
        return false;
    // A chain saved while network marketing was off may loop without passing
    // through this seller: the walk ends at a seller already visited.
    QSet<QString> visitados;
    while (!atual.isEmpty() && !visitados.contains(atual)) {
        visitados.insert(atual);
        const std::optional<QString> acima = consultas_.SupervisorDe(atual);
        // A supervisor without a row or without anyone above is the top of the chain, reached
        // without meeting this seller.
        if (!acima || acima->isEmpty())
            return true;
        if (!vendedor.isEmpty() && *acima == vendedor)
            return false;
        atual = *acima;
    }
    return true;
}

void TTiposVendedor::btnComissaoClick()
{
    // The levels dialog is opened by seller code, so the code has to pass its validation first.
    if (!motor_.FValidaCodigo())
        return;
    visao_.AbrirNiveisComissao(visao_.Texto(u"Nivel"_s).toInt(), codigoAtual());
    visao_.Focar(kAposNiveisTiposVendedor);
}

// --------------------------------------------------------------- supervisor

void TTiposVendedor::sincronizaLista(const QString& Codigo, const QString& Lista,
                                     const QList<TVendedorDaLista>& Vendedores)
{
    // An empty or unlisted code selects nothing, so no other seller's name stays beside it. The
    // comparison is exact: with 0012 in the list, a typed 12 finds no entry until validation pads
    // it.
    int indice = -1;
    const QString codigo = Codigo.trimmed();
    for (int i = 0; !codigo.isEmpty() && i < Vendedores.size(); ++i)
        if (Vendedores[i].Codigo == codigo) {
            indice = i;
            break;
        }
    visao_.DefinirIndice(Lista, indice);
}

void TTiposVendedor::CodSupervisorChange()
{
    sincronizaLista(visao_.Texto(u"CodSupervisor"_s), u"MostraSupervisor"_s, supervisores_);
}

void TTiposVendedor::MostraSupervisorClick()
{
    const int i = visao_.Indice(u"MostraSupervisor"_s);
    // No selection gives -1, and then the code in the field is left as it is.
    if (i >= 0 && i < supervisores_.size())
        visao_.DefinirTexto(u"CodSupervisor"_s, supervisores_[i].Codigo);
}

void TTiposVendedor::CodSupervisorExit()
{
    // Only leaving with Enter validates, so moving away by other means raises no alert here.
    if (estado_.UltimaTecla == kEnterTiposVendedor)
        FValidaSupervisor();
}

// Pads the code to four digits, so 7 becomes 0007, and looks it up in the list loaded by
// ReabrirListas instead of querying again. An empty code is accepted because the supervisor is
// optional; an unknown one is erased and the focus returns to the field.
bool TTiposVendedor::FValidaSupervisor()
{
    const QString texto = visao_.Texto(u"CodSupervisor"_s).trimmed();
    if (texto.isEmpty())
        return true;
    const QString codigo = FStrZero(texto, 4);
    visao_.DefinirTexto(u"CodSupervisor"_s, codigo);
    for (const TVendedorDaLista& v : supervisores_)
        if (v.Codigo == codigo) {
            CodSupervisorChange();
            return true;
        }
    TMessageUtil::MostrarAlerta(u"Supervisor não cadastrado!"_s);
    visao_.DefinirTexto(u"CodSupervisor"_s, QString());
    CodSupervisorChange();
    visao_.Focar(u"CodSupervisor"_s);
    return false;
}

// ------------------------------------------------- agents and responsibles

void TTiposVendedor::CodVendedorResponsavelChange()
{
    sincronizaLista(visao_.Texto(u"CodVendedorResponsavel"_s), u"MostraVendedorResponsavel"_s, responsaveis_);
}

void TTiposVendedor::MostraVendedorResponsavelClick()
{
    const int i = visao_.Indice(u"MostraVendedorResponsavel"_s);
    if (i < 0 || i >= responsaveis_.size())
        return;
    visao_.DefinirTexto(u"CodVendedorResponsavel"_s, responsaveis_[i].Codigo);
    // The link limit is checked as soon as a seller is picked; when it is exceeded, the check
    // itself erases the code just set.
    FValidaLinksPreposto();
}

void TTiposVendedor::CodVendedorResponsavelExit()
{
    if (estado_.UltimaTecla == kEnterTiposVendedor)
        FValidaVendedorResponsavel();
}

void TTiposVendedor::MostraVendedorResponsavelEnter()
{
    // The list drops down only when the user arrives with Enter and no code is filled in, since a
    // filled code needs no choice.
    if (estado_.UltimaTecla == kEnterTiposVendedor && visao_.Texto(u"CodVendedorResponsavel"_s).trimmed().isEmpty())
        visao_.AbrirLista(u"MostraVendedorResponsavel"_s);
}

void TTiposVendedor::MostraVendedorResponsavelCloseUp(int Tecla)
{
    // Closing with Esc or Enter leaves the focus alone; any other closing, such as a mouse choice,
    // moves it to the next field.
    if (Tecla != kEscTiposVendedor && Tecla != kEnterTiposVendedor)
        visao_.Focar(kAposResponsavelTiposVendedor);
}

bool TTiposVendedor::FValidaVendedorResponsavel()
{
    const QString texto = visao_.Texto(u"CodVendedorResponsavel"_s).trimmed();
    if (texto.isEmpty())
        return true;
    const QString codigo = FStrZero(texto, 4);
    visao_.DefinirTexto(u"CodVendedorResponsavel"_s, codigo);
    // A disabled field cannot be corrected by the user, so its code is padded but neither checked
    // nor refused.
    if (!visao_.Habilitado(u"CodVendedorResponsavel"_s))
        return true;
    // The link check shows its own alert and erases the code, so a failure returns at once without
    // a second message.
    if (!FValidaLinksPreposto())
        return false;
    for (const TVendedorDaLista& v : responsaveis_)
        if (v.Codigo == codigo) {
            CodVendedorResponsavelChange();
            return true;
        }
    TMessageUtil::MostrarAlerta(u"Vendedor não cadastrado!"_s);
    visao_.DefinirTexto(u"CodVendedorResponsavel"_s, QString());
    CodVendedorResponsavelChange();
    visao_.Focar(u"CodVendedorResponsavel"_s);
    return false;
}

// Limits how many agents one seller may be responsible for. It applies only to the Preposto type
// with a responsible seller filled in, and it serves the list click, the field validation and the
// final check before saving.
bool TTiposVendedor::FValidaLinksPreposto()
{
    const QString codigo = visao_.Texto(u"CodVendedorResponsavel"_s).trimmed();
    if (codigo.isEmpty() || visao_.Indice(u"TipoVendedor"_s) != kPosPrepostoTiposVend)
        return true;
    const std::optional<QVariant> links = consultas_.LinksDoResponsavel(FStrZero(codigo, 4));
    // Empty (or 0, the column's default) puts no limit.
    if (!links || !links->isValid() || links->toInt() <= 0)
        return true;
    // The count must be strictly below the limit: with 3 links, a count of 2 passes and a count of
    // 3 is refused.
    if (consultas_.QuantidadePrepostos(codigo, codigoAtual()) < links->toInt())
        return true;
    // The name serves only the message and stays empty when the code is not in the loaded list.
    QString nome;
    for (const TVendedorDaLista& v : responsaveis_)
        if (v.Codigo == FStrZero(codigo, 4))
            nome = v.Nome;
    TMessageUtil::MostrarAlerta(u"O vendedor "_s + codigo + u" - "_s + nome +
                                u" não possui links disponíveis para um novo cadastro de presposto."_s);
    visao_.DefinirTexto(u"CodVendedorResponsavel"_s, QString());
    CodVendedorResponsavelChange();
    return false;
}

void TTiposVendedor::LinksForcaVendaPrepostosChange()
{
    const QString texto = visao_.Texto(u"LinksForcaVendaPrepostos"_s);
    const QString digitos = FSomenteNumeros(texto);
    // The text is written back only when something was removed, as when 12a becomes 12. If that
    // write raises another change event, the second pass finds equal texts and stops.
    if (digitos != texto)
        visao_.DefinirTexto(u"LinksForcaVendaPrepostos"_s, digitos);
}

bool TTiposVendedor::FTemPrepostos(const QString& CodVendedor)
{
    return consultas_.TemPrepostos(CodVendedor);
}

void TTiposVendedor::PDesativaPrepostos(const QString& CodVendedor)
{
    TVendedorDaoImpl(conexao_).DesativaPrepostos(CodVendedor);
}

void TTiposVendedor::DesativadoClick()
{
    // This only warns; the agents are deactivated later, by GravarSeguimentos. The warning needs
    // the Vendedor type, the box checked and the use of agents turned on.
    if (visao_.Texto(u"Desativado"_s) != u"S"_s || visao_.Indice(u"TipoVendedor"_s) != kPosVendedorTiposVend ||
        estado_.Usavendedor2 != u"S"_s)
        return;
    if (FTemPrepostos(codigoAtual()))
        TMessageUtil::MostrarAlerta(
            u"Caso este vendedor seja desativado, todos os seus prepostos vinculados também serão desativados!"_s);
}

// ---------------------------------------------------------------- supplier

void TTiposVendedor::CodFornecChange()
{
    // A name must not outlive its code. A code that is only changed keeps the old name until
    // FValidaFornecedor looks up the new one.
    if (visao_.Texto(u"CodFornec"_s).trimmed().isEmpty())
        visao_.DefinirTexto(u"MostraFornec"_s, QString());
}

void TTiposVendedor::CodFornecExit()
{
    FValidaFornecedor();
    // The key is cleared after the validation, which reads it to decide whether to open the
    // search. Left at Enter, it could open the search again on a later validation with an empty
    // code.
    estado_.UltimaTecla = 0;
}

void TTiposVendedor::MostraFornecEnter()
{
    // The name follows from the code, so the focus is sent to the field that can be filled in.
    visao_.Focar(u"CodFornec"_s);
}

bool TTiposVendedor::FValidaFornecedor()
{
    QString codigo = visao_.Texto(u"CodFornec"_s).trimmed();
    // Enter on an empty code opens the supplier search. The flag keeps the search from opening a
    // second time if its window takes the focus and the exit event calls this method again.
    if (codigo.isEmpty() && estado_.UltimaTecla == kEnterTiposVendedor && !pesquisandoFornecedor_) {
        pesquisandoFornecedor_ = true;
        QString escolhido;
        if (!visao_.PesquisarFornecedor(escolhido))
            escolhido.clear();
        pesquisandoFornecedor_ = false;
        codigo = escolhido.trimmed();
        visao_.DefinirTexto(u"CodFornec"_s, codigo);
    }
    // An empty code is valid here, also after a cancelled search; the callers that need a supplier
    // test for it themselves.
    if (codigo.isEmpty()) {
        visao_.DefinirTexto(u"MostraFornec"_s, QString());
        return true;
    }
    // The code is padded to six digits before the lookup, so 42 is searched as 000042. The padded
    // form goes back to the view only once the supplier is found.
    codigo = FStrZero(codigo, 6);
    const std::optional<QString> nome = consultas_.NomeFornecedor(codigo);
    if (!nome) {
        TMessageUtil::MostrarAlerta(u"Código do fornecedor não cadastrado!"_s);
        visao_.DefinirTexto(u"CodFornec"_s, QString());
        visao_.DefinirTexto(u"MostraFornec"_s, QString());
        visao_.Focar(u"CodFornec"_s);
        return false;
    }
    visao_.DefinirTexto(u"CodFornec"_s, codigo);
    visao_.DefinirTexto(u"MostraFornec"_s, *nome);
    return true;
}

void TTiposVendedor::btnImportarClick()
{
    if (!FValidaFornecedor())
        return;
    const QString codigo = visao_.Texto(u"CodFornec"_s).trimmed();
    // FValidaFornecedor accepts an empty code, so the import needs this test of its own.
    if (codigo.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Fornecedor não pode ficar em branco!"_s);
        visao_.Focar(u"CodFornec"_s);
        return;
    }
    if (TMessageUtil::Perguntar(u"Deseja importar os dados do fornecedor "_s + codigo + u"?"_s))
        PImportaFornecedor();
}

void TTiposVendedor::PImportaFornecedor()
{
    const QVariantHash f = consultas_.DadosFornecedor(visao_.Texto(u"CodFornec"_s).trimmed());
    // Without a supplier row, the seller's fields keep what they had.
    if (f.isEmpty())
        return;
    QString documento = textoColunaTiposVendedor(f, "CGCCPF");
    // The punctuation is removed because the mask supplies it; what is left is the 11 digits of a
    // CPF or the 14 of a CNPJ.
    for (const QString& s : {u"."_s, u"-"_s, u"/"_s})
        documento.remove(s);
    const QString fone = FSomenteNumeros(textoColunaTiposVendedor(f, "FONE"));
    const QString pessoa = textoColunaTiposVendedor(f, "PESSOA_FJ");

    visao_.DefinirTexto(u"Nome"_s, textoColunaTiposVendedor(f, "NOME"));
    visao_.DefinirTexto(u"CodTipoPes"_s, pessoa);
    visao_.DefinirTexto(u"Endereco"_s, textoColunaTiposVendedor(f, "ENDERECO"));
    visao_.DefinirTexto(u"Cep"_s, textoColunaTiposVendedor(f, "CEP"));
    visao_.DefinirTexto(u"Bairro"_s, textoColunaTiposVendedor(f, "BAIRRO"));
    visao_.DefinirTexto(u"Estado"_s, textoColunaTiposVendedor(f, "ESTADO"));
    visao_.DefinirTexto(u"CodCidade"_s, textoColunaTiposVendedor(f, "CODCIDADE"));
    visao_.DefinirTexto(u"Telefone"_s, FFormataTelefone(fone.trimmed()));
    visao_.DefinirTexto(u"EMail"_s, textoColunaTiposVendedor(f, "EMAIL"));
    visao_.DefinirTexto(u"InscEst"_s, textoColunaTiposVendedor(f, "INSCEST"));

    // The validations run after the imported values are in the view, since they take no arguments,
    // and before the person type is read back to choose the mask.
    motor_.FValidaCidade();
    motor_.FValidaTipoPessoa();
    if (visao_.Texto(u"CodTipoPes"_s) == u"J"_s)
        visao_.DefinirMascara(u"CGCCPF"_s, kMascaraCnpjTiposVendedor, 14);
    else
        visao_.DefinirMascara(u"CGCCPF"_s, kMascaraCpfTiposVendedor, 11);
    // The document goes in last, so that it is laid out by the mask and length just chosen and not
    // by those of the previous person type.
    visao_.DefinirTexto(u"CGCCPF"_s, documento);
}

// ------------------------------------------------------ price list, goals

int TTiposVendedor::CodigoPreco(int Indice)
{
    // An index outside the table gives -1, which PreencherGravacao takes as no choice.
    return Indice >= 0 && Indice < int(std::size(kPrecosTiposVendedor)) ? kPrecosTiposVendedor[Indice].Codigo : -1;
}

int TTiposVendedor::IndicePreco(int Codigo)
{
    // Code 5 gives index 3, while a code absent from the table, such as 4, gives -1.
    for (int i = 0; i < int(std::size(kPrecosTiposVendedor)); ++i)
        if (kPrecosTiposVendedor[i].Codigo == Codigo)
            return i;
    return -1;
}

void TTiposVendedor::CBPrecoVendedorEnter()
{
    visao_.AbrirLista(u"CBPrecoVendedor"_s);
}

void TTiposVendedor::btMetaClick()
{
    const QString codigo = codigoAtual();
    const QString nome = visao_.Texto(u"Nome"_s).trimmed();
    if (estado_.MetasPorValor)
        visao_.AbrirMetasPorMes(codigo, nome);
    else
        visao_.AbrirComissaoPorMeta(codigo, nome);
}

// ------------------------------------------------ a record and its saving

void TTiposVendedor::Mostrar(const QVariantHash& Linha)
{
    const QString letra = textoColunaTiposVendedor(Linha, "TIPOVENDEDOR");
    // The letter P gives position 4. A blank or unknown letter is shown as the first type,
    // Vendedor, and a later save takes its letter from that position.
    int tipo = kLetrasTiposVendedor.indexOf(letra);
    tipoSemPosicao_.clear();
    if (letra.isEmpty() || tipo < 0)
        tipo = kPosVendedorTiposVend;
    else if (tipo == kPosRedeTiposVend && !estado_.NetworkMarketing) {
        // No position for it: shown without a type, written back as it is.
        tipo = -1;
        tipoSemPosicao_ = letra;
    }
    visao_.DefinirIndice(u"TipoVendedor"_s, tipo);
    // This must come before the values below, because adjusting the type erases the responsible
    // seller and the links.
    TipoVendedorClick();

    // Both columns are numbers whose default 0 means none.
    const int responsavel = db::InteiroDaLinha(Linha, u"CODVENDEDORRESPONSAVEL"_s);
    visao_.DefinirTexto(u"CodVendedorResponsavel"_s,
                        responsavel > 0 ? FStrZero(QString::number(responsavel), 4) : QString());
    CodVendedorResponsavelChange();
    const int links = db::InteiroDaLinha(Linha, u"LINKSFORCAVENDAPREPOSTOS"_s);
    visao_.DefinirTexto(u"LinksForcaVendaPrepostos"_s, links > 0 ? QString::number(links) : QString());
    // Only the list is set here, from the supervisor code already in the field.
    CodSupervisorChange();

    const QVariant preco = Linha.value(u"PRECOVENDEDOR"_s);
    if (!preco.isNull()) {
        // A null or unlisted price leaves the combo's selection as it was.
        const int indice = IndicePreco(preco.toInt());
        if (indice >= 0)
            visao_.DefinirIndice(u"CBPrecoVendedor"_s, indice);
    }

    const QString codigo = textoColunaTiposVendedor(Linha, "CODVENDEDOR");
    PMostraNiveis(codigo);

    const QString fornecedor = visao_.Texto(u"CodFornec"_s).trimmed();
    // A supplier that is not found simply shows no name here; the alert belongs to
    // FValidaFornecedor, when the user validates the field.
    visao_.DefinirTexto(u"MostraFornec"_s,
                        fornecedor.isEmpty() ? QString() : consultas_.NomeFornecedor(fornecedor).value_or(QString()));
}

void TTiposVendedor::Limpar()
{
    // Without this, the letter set aside for the previous record would be returned by
    // TipoSelecionado and saved on the next one while no type is selected.
    tipoSemPosicao_.clear();
    visao_.DefinirIndice(u"TipoVendedor"_s, -1);
    visao_.DefinirIndice(u"CBPrecoVendedor"_s, -1);
    for (const char* c : {"CodSupervisor", "CodVendedorResponsavel", "LinksForcaVendaPrepostos", "CodFornec",
                          "MostraFornec"})
        visao_.DefinirTexto(QLatin1String(c), QString());
    visao_.DefinirIndice(u"MostraSupervisor"_s, -1);
    visao_.DefinirIndice(u"MostraVendedorResponsavel"_s, -1);
    visao_.DefinirTexto(u"Nivel"_s, u"1"_s);
}

bool TTiposVendedor::ValidarGravacao()
{
    // The supervisor chain and the required supplier matter only with network marketing on, and
    // the link limit is checked either way. The first failure stops the save, so the user sees one
    // message at a time.
    if (estado_.NetworkMarketing) {
        const QString supervisor = visao_.Texto(u"CodSupervisor"_s).trimmed();
        if (!supervisor.isEmpty() && !FSupervisorForaDaRede(supervisor)) {
            TMessageUtil::MostrarInformacao(u"O supervisor selecionado não pode estar contido na rede deste vendedor!"_s);
            visao_.DefinirTexto(u"CodSupervisor"_s, QString());
            CodSupervisorChange();
            visao_.Focar(u"CodSupervisor"_s);
            return false;
        }
        if (Rede() && visao_.Texto(u"CodFornec"_s).trimmed().isEmpty()) {
            TMessageUtil::MostrarAlerta(u"Fornecedor não pode ficar em branco!"_s);
            visao_.Focar(u"CodFornec"_s);
            return false;
        }
    }
    return FValidaLinksPreposto();
}

void TTiposVendedor::PreencherGravacao(QVariantHash& Linha)
{
    const QString tipo = TipoSelecionado();
    // An empty type means nothing was chosen, and the value already in the row is kept instead of
    // being overwritten with a blank.
    if (!tipo.isEmpty())
        Linha[u"TIPOVENDEDOR"_s] = tipo;
    Linha[u"CODSUPERVISOR"_s] = visao_.Texto(u"CodSupervisor"_s);

    bool ok = false;
    // The code is stored as a number, so 0012 becomes 12 and Mostrar pads it again. Empty, zero or
    // non-numeric text is stored as null.
    const int responsavel = visao_.Texto(u"CodVendedorResponsavel"_s).trimmed().toInt(&ok);
    Linha[u"CODVENDEDORRESPONSAVEL"_s] = ok && responsavel > 0 ? QVariant(responsavel) : QVariant();
    // Here a typed 0 is stored as 0, and only an empty field, whose conversion fails, becomes
    // null. Mostrar shows both as blank.
    const int links = FSomenteNumeros(visao_.Texto(u"LinksForcaVendaPrepostos"_s)).toInt(&ok);
    Linha[u"LINKSFORCAVENDAPREPOSTOS"_s] = ok ? QVariant(links) : QVariant();

    Linha[u"CODFORNEC"_s] = visao_.Texto(u"CodFornec"_s);

    // A choice in the combo wins. Without one, a price already in the row stays, so a stored code
    // that the combo cannot show survives an edit.
    const int preco = CodigoPreco(visao_.Indice(u"CBPrecoVendedor"_s));
    if (preco > 0)
        Linha[u"PRECOVENDEDOR"_s] = preco;
    else if (Linha.value(u"PRECOVENDEDOR"_s).isNull())
        // A new seller with no choice sells at the first price.
        Linha[u"PRECOVENDEDOR"_s] = 1;
}

// Updates the records that depend on a seller already stored, and does nothing for a new one. It
// opens no transaction of its own, unlike PCancelaComissaoNivel.
void TTiposVendedor::GravarSeguimentos(const QString& CodVendedor, bool Alteracao)
{
    if (!Alteracao)
        return;
    // The agents are deactivated along with their seller, as DesativadoClick warns; the query
    // first avoids an update when there are none.
    if (visao_.Texto(u"Desativado"_s) == u"S"_s && FTemPrepostos(CodVendedor))
        PDesativaPrepostos(CodVendedor);
    // The letter is compared instead of calling Rede, so an R seller edited while network
    // marketing is off keeps the stored levels. Changing to another type removes them.
    if (TipoSelecionado() != u"R"_s)
        PExcluiComissaoNivel(CodVendedor);
}
