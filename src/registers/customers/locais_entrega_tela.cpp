/*
 * Holds the logic of a window that edits one customer's delivery places, reaching its controls by
 * name through locaisTela_ and the database through the controller. Rows are loaded into locais_,
 * copied to the fields by a grid click or edit, checked by the FValida methods and put back by
 * PIncluiExclui; nothing is stored until btnGravarClick. Removed rows stay in locais_ with
 * Cancelado 1, so the grid works on the filtered copy from Visiveis, and Indice links a grid row
 * to its original. Cities must be filtered by state before a city code can be checked or named.
 */
#include "registers/customers/locais_entrega_tela.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "registers/customers/local_entrega_controller.h"

#include <algorithm>
#include <typeinfo>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kLocaisTelaPadrao = u"PADRÃO"_s;
// Passed to PFiltraCidades as a state to leave the city chooser empty; it works as long as no city
// row carries this value.
const QString kLocaisTelaSemEstado = u"XXX"_s;
const QString kLocaisTelaJaExiste = u"Local de entrega já existente."_s;
const QString kLocaisTelaEstadoNaoCadastrado = u"O estado não está cadastrado."_s;
const QString kLocaisTelaCancelar =
    u"Foram feitas alterações que não foram gravadas.\rDeseja realmente cancelar essa operação?"_s;

// The place fields, in the order they are cleared.
const QStringList kLocaisTelaCampos = {u"edtLocalEntrega"_s, u"edtCEP"_s,    u"edtEndereco"_s, u"edtNumero"_s,
                                       u"edtComplemento"_s,  u"edtBairro"_s, u"edtEstado"_s,   u"edtCodCidade"_s};
// What the fields' switch turns on and off.
const QStringList kLocaisTelaHabilitaveis = kLocaisTelaCampos + QStringList{u"btnCep"_s, u"cmbMostraCidade"_s,
                                                                             u"btnIncluirEntrega"_s};

// The caption of the label of a required field.
QString locaisTelaRotulo(const QString& Controle)
{
    if (Controle == u"edtLocalEntrega"_s)
        return u"Local de Entrega"_s;
    if (Controle == u"edtEndereco"_s)
        return u"Endereço"_s;
    if (Controle == u"edtNumero"_s)
        return u"Número"_s;
    if (Controle == u"edtBairro"_s)
        return u"Bairro"_s;
    if (Controle == u"edtEstado"_s)
        return u"Estado"_s;
    return {};
}

// Builds the error text as message, carriage return, class name. EMovanta exceptions give their
// own ClassName; for others the typeid name is used, whose form depends on the compiler.
QString locaisTelaCausa(const std::exception& e)
{
    const auto* m = dynamic_cast<const EMovanta*>(&e);
    return MensagemDe(e) + u"\r"_s + (m ? QString::fromLatin1(m->ClassName()) : QString::fromLatin1(typeid(e).name()));
}

// A grid cell of a place, by the grid's column.
QString locaisTelaCelula(const ILocalEntregaController::TLocalEntrega& L, int Coluna)
{
    // The column numbers are shared with mostraLocais, which asks for 0 to 7, and with the title
    // click, which sorts by the same text. A new column needs a case here and a higher limit
    // there.
    switch (Coluna) {
    case 0: return L.Descricao;
    case 1: return L.Endereco.Endereco;
    case 2: return L.Endereco.Numero;
    case 3: return L.Endereco.Complemento;
    case 4: return L.Endereco.Bairro;
    case 5: return L.Cidade;
    case 6: return L.Endereco.Estado;
    case 7: return L.Endereco.Cep;
    default: return {};
    }
}

TLocalEntregaController* locaisTelaController() { return TLocalEntregaController::get(); }

}  // namespace

TLocaisEntregaTela::TLocaisEntregaTela(IVisaoLocalEntrega& Visao) : locaisTela_(Visao) {}

QString TLocaisEntregaTela::texto(const QString& Controle) const { return locaisTela_.Texto(Controle).trimmed(); }

// Returns the postal code without the hyphen and outer spaces, so "01310-100" gives "01310100". A
// field holding only a hyphen and spaces comes back empty, which is why emptiness checks use this
// instead of texto.
QString TLocaisEntregaTela::cep() const
{
    QString t = locaisTela_.Texto(u"edtCEP"_s);
    t.remove(u'-');
    return t.trimmed();
}

QString TLocaisEntregaTela::codigoCliente() const { return texto(u"frameCliente.edCodCliente"_s); }

// Returns copies of the rows in the order of locais_. Changing one of them does not change the
// list; a caller that wants to alter a row must look it up in locais_ by Indice.
QList<TLocaisEntregaTela::TLinha> TLocaisEntregaTela::Visiveis() const
{
    QList<TLinha> r;
    for (const TLinha& l : locais_)
        if (l.Local.Cancelado == 0)
            r << l;
    return r;
}

// Must run before the fields are used: the state check reads estados_, the city filter reads
// cidades_, and the level decides what camposPorNivel opens.
void TLocaisEntregaTela::FormCreate()
{
    estados_ = locaisTelaController()->CarregarEstados();
    cidades_ = locaisTelaController()->CarregarCidades();
    PFiltraCidades(kLocaisTelaSemEstado);
    PTestaPermissao();
    locaisTela_.Mostrar(u"lblEmAlteracao"_s, false);
    locaisTela_.Habilitar(u"btnGravar"_s, false);
}

void TLocaisEntregaTela::FormShow(const QString& Titulo)
{
    TThreadDataAnalyticsRest::RegistrarRotina(Titulo);
    if (codigoCliente().isEmpty())
        PLimpaTela();
}

void TLocaisEntregaTela::PTestaPermissao()
{
    // The level is kept as text because the rest of the class compares it with "1" and "3".
    NivelAcesso = QString::number(TFuncoes::RetornarNivelAcesso(TConexao::getInstancia()->GetConexao(),
                                                                ValoresLogin().UsuarioLogado, u"LOCENTRG"_s));
}

void TLocaisEntregaTela::PCamposEnabled(bool Habilitar)
{
    for (const QString& c : kLocaisTelaHabilitaveis)
        locaisTela_.Habilitar(c, Habilitar);
}

// Restores the fields to what the level allows: "1" keeps them closed, other values open them.
// Called whenever a load, a save or a clearing ends.
void TLocaisEntregaTela::camposPorNivel() { PCamposEnabled(NivelAcesso != u"1"_s); }

// Called after a change that needs storing. The enabled state of btnGravar also serves as the mark
// of unsaved changes that PodeFechar reads.
void TLocaisEntregaTela::habilitarGravar()
{
    if (NivelAcesso != u"1"_s)
        locaisTela_.Habilitar(u"btnGravar"_s, true);
}

// Redraws the grid from the visible rows, so grid row n is Visiveis().at(n). Handlers that take
// LinhaAtual as an index rely on this, so each change to locais_ or its order must be followed by
// a call here.
void TLocaisEntregaTela::mostraLocais()
{
    QList<QStringList> linhas;
    for (const TLinha& l : Visiveis()) {
        QStringList celulas;
        for (int c = 0; c < 8; ++c)
            celulas << locaisTelaCelula(l.Local, c);
        linhas << celulas;
    }
    locaisTela_.MostrarLocais(linhas);
}

void TLocaisEntregaTela::carregaLocais()
{
    QList<TLocal> lidos;
    // The returned flag only tells whether a standard address exists, so it is not needed here; a
    // customer without one still gets the other places listed.
    locaisTelaController()->CarregarLocais(codigoCliente(), lidos);
    locais_.clear();
    // Row numbers keep growing across loads and start at 1, so 0 stays free to mean a new place
    // and a number from an earlier list cannot match a row of this one.
    for (const TLocal& l : lidos)
        locais_.append({l, proximoIndice_++});
    mostraLocais();
    // Rows just loaded have Cancelado 0, so locais_ and the visible rows are the same here and
    // either could decide whether there is a first row.
    locaisTela_.DefinirLinhaAtual(locais_.isEmpty() ? -1 : 0);
}

void TLocaisEntregaTela::frameClienteedCodClienteExit()
{
    // The frame's exit goes first and the code is read afterwards, so the list is loaded for
    // whatever code the frame leaves in its field.
    locaisTela_.SairCodigoCliente();
    if (codigoCliente().isEmpty())
        return;
    carregaLocais();
    camposPorNivel();
    locaisTela_.Focar(u"edtLocalEntrega"_s);
}

// ---------------------------------------------------------------- checks

void TLocaisEntregaTela::recusa(const QString& Controle, const QString& Mensagem, bool Limpar)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    if (Limpar)
        locaisTela_.DefinirTexto(Controle, QString());
    // When the refused field is off, the whole group is turned on before the focus call, so that
    // the user can correct it.
    if (!locaisTela_.Habilitado(Controle))
        PCamposEnabled(true);
    locaisTela_.Focar(Controle);
}

bool TLocaisEntregaTela::FValidaCampo(const QString& Controle)
{
    const QString t = texto(Controle);
    if (!t.isEmpty()) {
        // A true result means the text is refused. The field keeps its text and gets the focus,
        // and no alert is raised from here.
        if (TFuncoes::VerificarCaracteresInvalidos(t)) {
            locaisTela_.Focar(Controle);
            return false;
        }
        return true;
    }
    recusa(Controle, locaisTelaRotulo(Controle) + u" não pode ficar em branco."_s, false);
    return false;
}

bool TLocaisEntregaTela::FValidaDescricao()
{
    if (!FValidaCampo(u"edtLocalEntrega"_s))
        return false;
    // While a row is being altered its own name is still in the list, so the duplicate check would
    // refuse an unchanged name.
    if (emAlteracao_)
        return true;
    const QString descricao = texto(u"edtLocalEntrega"_s);
    // Only visible rows count, so the name of a place removed on screen can be used again before
    // saving. The comparison is exact, including upper and lower case.
    for (const TLinha& l : Visiveis())
        if (l.Local.Descricao == descricao) {
            TMessageUtil::MostrarAlerta(kLocaisTelaJaExiste);
            locaisTela_.Focar(u"edtLocalEntrega"_s);
            return false;
        }
    return true;
}

bool TLocaisEntregaTela::FValidaCep()
{
    try {
        QString t = locaisTela_.Texto(u"edtCEP"_s);
        t.remove(u'-');
        // Two forms are kept: t shows whether the field is blank, and d, without inner spaces,
        // gives the number of characters typed. "01310-10" leaves 7 and is refused as incomplete;
        // "01310-100" leaves 8 and goes on.
        QString d = t;
        d.remove(u' ');
        QString mensagem;
        if (t.trimmed().isEmpty())
            mensagem = u"CEP não pode ficar em branco."_s;
        else if (d.size() <= 7)
            mensagem = u"Preencha todos os dígitos do CEP."_s;
        else {
            // The lookup in the postal code table runs only when the parameter is "S". With no
            // parameter row or another value, a complete code is accepted without a query.
            const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
            if (paratlm && paratlm->GetBloqueiaCepNaoCadastrado().trimmed() == u"S"_s
                && !locaisTelaController()->CepCadastrado(d))
                mensagem = u"CEP não cadastrado.\rPara cadastrá-lo, acesse: "_s + u"Cadastros > Clientes > CEP"_s
                           + u"."_s;
        }
        if (mensagem.isEmpty())
            return true;
        recusa(u"edtCEP"_s, mensagem, true);
        return false;
    } catch (const std::exception& e) {
        throw Exception(u"Houve um problema ao validar o CEP.\r"_s + locaisTelaCausa(e));
    }
}

// Estado must arrive trimmed, since only the stored side is trimmed here. The comparison is
// case-sensitive.
bool TLocaisEntregaTela::estadoCadastrado(const QString& Estado) const
{
    return std::any_of(estados_.cbegin(), estados_.cend(),
                       [&](const QString& e) { return e.trimmed() == Estado; });
}

bool TLocaisEntregaTela::FValidaEstado()
{
    if (!FValidaCampo(u"edtEstado"_s))
        return false;
    const QString estado = texto(u"edtEstado"_s);
    if (!estadoCadastrado(estado)) {
        recusa(u"edtEstado"_s, kLocaisTelaEstadoNaoCadastrado, true);
        return false;
    }
    // Refills filtradas_ for the accepted state, which FValidaCidade and cidadeDoCodigo search
    // next.
    PFiltraCidades(estado);
    return true;
}

// Searches only the cities of the state last filtered and returns an empty name when the code is
// not among them.
QString TLocaisEntregaTela::cidadeDoCodigo(const QString& Codigo) const
{
    for (const auto& c : filtradas_)
        if (c.CodCidade.trimmed() == Codigo)
            return c.Cidade.trimmed();
    return {};
}

bool TLocaisEntregaTela::FValidaCidade()
{
    try {
        // A closed city field cannot be corrected by the user, so it is not checked.
        if (!locaisTela_.Habilitado(u"edtCodCidade"_s))
            return true;
        const QString codigo = texto(u"edtCodCidade"_s);
        if (!codigo.isEmpty()) {
            // Codes are compared at a width of 5, so a typed "123" is looked up as "00123". On a
            // match the padded form is written back to the field and the chooser, and that is the
            // form PIncluiExclui later stores.
            const QString cheio = TFuncoes::PreencherZerosEsquerda(codigo, 5);
            const bool listada = std::any_of(filtradas_.cbegin(), filtradas_.cend(),
                                             [&](const auto& c) { return c.CodCidade.trimmed() == cheio; });
            if (listada) {
                locaisTela_.DefinirTexto(u"edtCodCidade"_s, cheio);
                locaisTela_.DefinirTexto(u"cmbMostraCidade"_s, cheio);
                return true;
            }
            recusa(u"edtCodCidade"_s, u"Código da cidade não cadastrada."_s, true);
            return false;
        }
        // With the focus on the chooser the user is still about to pick a city, so a blank code
        // raises no alert.
        if (locaisTela_.Focado() == u"cmbMostraCidade"_s)
            return true;
        recusa(u"edtCodCidade"_s, u"Cidade não pode ficar em branco."_s, true);
        return false;
    } catch (const std::exception& e) {
        throw Exception(locaisTelaCausa(e));
    }
}

bool TLocaisEntregaTela::FValidaDados()
{
    // The chain stops at the first failure, so one alert is shown and the focus stays on that
    // field. The state check must come before the city check because it prepares the list of
    // cities.
    return locaisTela_.ValidaCliente() && FValidaDescricao() && FValidaCep() && FValidaCampo(u"edtEndereco"_s)
           && FValidaCampo(u"edtNumero"_s) && FValidaCampo(u"edtBairro"_s) && FValidaEstado() && FValidaCidade();
}

// ---------------------------------------------------------------- fields

void TLocaisEntregaTela::CampoExit(const QString& Controle)
{
    // 13 is the Enter key. Leaving a field by mouse or another key runs no check, which lets the
    // user move freely; btnIncluirEntregaClick runs all checks in the end.
    if (UltimaTecla != 13)
        return;
    if (Controle == u"edtLocalEntrega"_s)
        FValidaDescricao();
    else if (Controle == u"edtCEP"_s) {
        // The address is searched only for a code that passed, so an incomplete one never reaches
        // the table or the web query from here.
        if (FValidaCep())
            PPreencheEnderecoCep(cep());
    } else if (Controle == u"edtEndereco"_s || Controle == u"edtNumero"_s || Controle == u"edtBairro"_s)
        FValidaCampo(Controle);
    else if (Controle == u"edtEstado"_s)
        FValidaEstado();
    else if (Controle == u"edtCodCidade"_s || Controle == u"cmbMostraCidade"_s)
        FValidaCidade();
}

void TLocaisEntregaTela::CidadeEnter(bool ViaEnter)
{
    // The first seven entries are the fields before the city code, so the order of
    // kLocaisTelaCampos matters here. The complement is optional and counts as blank. A form with
    // nothing filled in raises no alert, so passing through it is not disturbed.
    const bool vazio = std::all_of(kLocaisTelaCampos.cbegin(), kLocaisTelaCampos.cbegin() + 7, [&](const QString& c) {
        return c == u"edtComplemento"_s || (c == u"edtCEP"_s ? cep() : texto(c)).isEmpty();
    });
    if (vazio)
        return;
    const QString estado = texto(u"edtEstado"_s);
    if (estado.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O estado não pode ficar em branco."_s);
        locaisTela_.DefinirTexto(u"edtEstado"_s, QString());
        locaisTela_.Focar(u"edtEstado"_s);
    } else if (!estadoCadastrado(estado)) {
        TMessageUtil::MostrarAlerta(kLocaisTelaEstadoNaoCadastrado);
        locaisTela_.Focar(u"edtEstado"_s);
    } else if (ViaEnter && texto(u"edtCodCidade"_s).isEmpty())
        locaisTela_.AbrirListaCidades();
}

void TLocaisEntregaTela::PFiltraCidades(const QString& Estado)
{
    // filtradas_ and the chooser are rebuilt together and hold the same cities in the same order.
    // Estado must be trimmed; a value matching no city empties both.
    filtradas_.clear();
    QList<QPair<QString, QString>> lista;
    for (const auto& c : cidades_)
        if (c.Estado.trimmed() == Estado) {
            filtradas_ << c;
            lista << qMakePair(c.CodCidade.trimmed(), c.Cidade.trimmed());
        }
    locaisTela_.MostrarCidades(lista);
    // The chooser follows the city code typed.
    locaisTela_.DefinirTexto(u"cmbMostraCidade"_s, texto(u"edtCodCidade"_s));
}

// Runs while the state is being typed, so a half-typed state simply lists no city until the text
// equals a stored one.
void TLocaisEntregaTela::edtEstadoChange() { PFiltraCidades(texto(u"edtEstado"_s)); }

void TLocaisEntregaTela::edtCodCidadeChange() { locaisTela_.DefinirTexto(u"cmbMostraCidade"_s, texto(u"edtCodCidade"_s)); }

void TLocaisEntregaTela::cmbMostraCidadeChange()
{
    // Other methods also write to the chooser, for example when a city code is typed. Without the
    // focus test those writes would come back here and overwrite the code field.
    if (locaisTela_.Focado() == u"cmbMostraCidade"_s)
        locaisTela_.DefinirTexto(u"edtCodCidade"_s, texto(u"cmbMostraCidade"_s));
}

void TLocaisEntregaTela::PPreencheEnderecoCep(const QString& Cep)
{
    const QString codigo = Cep.trimmed();
    if (codigo.isEmpty())
        return;
    try {
        TLocalEntregaController* c = locaisTelaController();
        // The local table has priority; the web is queried only when it has no row for the code.
        const auto registro = c->RetornarCep(codigo);
        std::optional<ILocalEntregaController::TCepWeb> web;
        if (!registro)
            web = c->ConsultarCepWeb(codigo);
        if (!registro && !web) {
            TMessageUtil::MostrarAlerta(u"CEP não cadastrado."_s);
            locaisTela_.DefinirTexto(u"edtCEP"_s, QString());
            locaisTela_.Focar(u"edtCEP"_s);
            return;
        }
        QString rua;
        if (registro) {
            // The street type goes in front with a dot: type "AV" and street "Paulista" give "AV.
            // Paulista". A blank type leaves the street alone.
            rua = registro->TipoLogradouro.trimmed().isEmpty()
                      ? registro->Rua
                      : registro->TipoLogradouro.trimmed() + u". "_s + registro->Rua;
            locaisTela_.DefinirTexto(u"edtCEP"_s, registro->Cep.trimmed());
            locaisTela_.DefinirTexto(u"edtEndereco"_s, rua.trimmed());
            locaisTela_.DefinirTexto(u"edtBairro"_s, registro->Bairro1.trimmed());
            locaisTela_.DefinirTexto(u"edtEstado"_s, registro->Estado.trimmed());
            locaisTela_.DefinirTexto(u"edtCodCidade"_s, registro->CodCidade.trimmed());
            // Called after the city code is written, because the filter copies that code into the
            // chooser.
            PFiltraCidades(registro->Estado.trimmed());
        } else {
            rua = web->Logradouro;
            locaisTela_.DefinirTexto(u"edtCEP"_s, web->Cep.trimmed());
            locaisTela_.DefinirTexto(u"edtEndereco"_s, rua.trimmed());
            locaisTela_.DefinirTexto(u"edtBairro"_s, web->Bairro.trimmed());
            locaisTela_.DefinirTexto(u"edtEstado"_s, web->Estado.trimmed());
            // Here the filter comes first: the web answer has a city name but no code, so the code
            // has to be found among the cities of the state.
            PFiltraCidades(web->Estado.trimmed());
            // The name is put in upper case before an exact comparison, so "São Paulo" matches a
            // city stored as "SÃO PAULO".
            const QString nome = web->Cidade.trimmed().toUpper();
            for (const auto& cidade : filtradas_)
                if (cidade.Cidade.trimmed() == nome) {
                    locaisTela_.DefinirTexto(u"edtCodCidade"_s, cidade.CodCidade.trimmed());
                    locaisTela_.DefinirTexto(u"cmbMostraCidade"_s, cidade.CodCidade.trimmed());
                    break;
                }
        }
        // Number and complement belong to the address that was there before, so they are emptied
        // for the user to fill in again.
        locaisTela_.DefinirTexto(u"edtNumero"_s, QString());
        locaisTela_.DefinirTexto(u"edtComplemento"_s, QString());
        if (!rua.trimmed().isEmpty())
            locaisTela_.Focar(u"edtNumero"_s);
    } catch (const std::exception& e) {
        throw Exception(locaisTelaCausa(e));
    }
}

// ---------------------------------------------------------------- the list

void TLocaisEntregaTela::PIncluiExclui(int Opcao)
{
    if (Opcao == 0) {
        const ILocalEntregaController::TEndereco endereco{cep(),
                                         texto(u"edtEndereco"_s),
                                         texto(u"edtNumero"_s),
                                         texto(u"edtComplemento"_s),
                                         texto(u"edtBairro"_s),
                                         texto(u"edtEstado"_s),
                                         texto(u"edtCodCidade"_s)};
        const QString descricao = texto(u"edtLocalEntrega"_s);
        bool repetido = false;
        // An altered row would match its own address, so the check is for new places only. Removed
        // rows are not compared, so their address may be entered again.
        if (!emAlteracao_ && descricao != kLocaisTelaPadrao)
            for (const TLinha& l : Visiveis())
                if (l.Local.Endereco == endereco) {
                    repetido = true;
                    break;
                }
        if (repetido)
            TMessageUtil::MostrarAlerta(kLocaisTelaJaExiste);
        else {
            // IndiceEdicao 0 finds no row, and a new one is appended below. Otherwise the row open
            // in the fields is overwritten in place, keeping its Id and Gravado, so that saving
            // still refers to the same stored place.
            auto linha = std::find_if(locais_.begin(), locais_.end(),
                                      [this](const TLinha& l) { return IndiceEdicao != 0 && l.Indice == IndiceEdicao; });
            if (linha == locais_.end()) {
                TLinha nova;
                // Id 0 and Gravado 0 mark a place not stored yet; if it is removed before saving,
                // no Id has to go into Excluidos.
                nova.Local.Id = 0;
                nova.Local.Gravado = 0;
                nova.Indice = proximoIndice_++;
                locais_.append(nova);
                linha = locais_.end() - 1;
            }
            linha->Local.CodCliente = codigoCliente();
            linha->Local.Descricao = descricao;
            linha->Local.Endereco = endereco;
            // Gives the name for the grid's city column; it relies on filtradas_ still holding the
            // cities of the state in the fields.
            linha->Local.Cidade = cidadeDoCodigo(endereco.CodCidade);
            linha->Local.Cancelado = 0;
            mostraLocais();
            habilitarGravar();
        }
        // Also ends the alteration, resets IndiceEdicao and turns the grid back on, so the next
        // inclusion starts as a new place.
        PLimpaCampos();
        return;
    }

    const QList<TLinha> visiveis = Visiveis();
    const int atual = locaisTela_.LinhaAtual();
    if (visiveis.isEmpty() || atual < 0 || atual >= visiveis.size())
        return;
    if (NivelAcesso != u"3"_s) {
        TMessageUtil::MostrarAlerta(u"Usuário não tem permissão para excluir locais de entrega."_s);
        return;
    }
    // visiveis holds copies, so the original is found again by its number. The grid position
    // cannot be used on locais_, because hidden rows shift it: with the first row removed, grid
    // row 0 is locais_ row 1.
    const int indice = visiveis.at(atual).Indice;
    auto linha = std::find_if(locais_.begin(), locais_.end(), [indice](const TLinha& l) { return l.Indice == indice; });
    if (linha->Local.Descricao == kLocaisTelaPadrao) {
        TMessageUtil::MostrarAlerta(u"O endereço Padrão não pode ser excluído."_s);
        return;
    }
    if (TMessageUtil::Perguntar(u"Deseja excluir este local de entrega?"_s)) {
        // Only a stored place needs a deletion in the database. One with Id 42 adds "42" to
        // Excluidos and enables Gravar; one typed since the last save is just hidden.
        if (linha->Local.Gravado == 1) {
            Excluidos << QString::number(linha->Local.Id);
            habilitarGravar();
        }
        // The row is marked, not erased. It keeps the list given to GravarLocais from being empty,
        // a case in which that method returns before handling the deletions.
        linha->Local.Cancelado = 1;
        mostraLocais();
    }
    PLimpaCampos();
}

void TLocaisEntregaTela::copiaLinha(const TLinha& Linha)
{
    const TLocal& l = Linha.Local;
    locaisTela_.DefinirTexto(u"edtLocalEntrega"_s, l.Descricao);
    locaisTela_.DefinirTexto(u"edtCEP"_s, l.Endereco.Cep);
    locaisTela_.DefinirTexto(u"edtEndereco"_s, l.Endereco.Endereco);
    locaisTela_.DefinirTexto(u"edtNumero"_s, l.Endereco.Numero);
    locaisTela_.DefinirTexto(u"edtComplemento"_s, l.Endereco.Complemento);
    locaisTela_.DefinirTexto(u"edtBairro"_s, l.Endereco.Bairro);
    locaisTela_.DefinirTexto(u"edtEstado"_s, l.Endereco.Estado);
    locaisTela_.DefinirTexto(u"edtCodCidade"_s, l.Endereco.CodCidade);
    // Comes after the city code is written, so the chooser ends up on the row's city.
    PFiltraCidades(l.Endereco.Estado.trimmed());
    IndiceEdicao = Linha.Indice;
}

void TLocaisEntregaTela::grdLocaisEntregaClick()
{
    const QList<TLinha> visiveis = Visiveis();
    const int atual = locaisTela_.LinhaAtual();
    if (atual < 0 || atual >= visiveis.size())
        return;
    copiaLinha(visiveis.at(atual));
    locaisTela_.Habilitar(u"grdLocaisEntrega"_s, true);
    // Also closes btnIncluirEntrega, so a row opened by a single click can be looked at but not
    // put back into the list.
    PCamposEnabled(false);
}

void TLocaisEntregaTela::PEditaLocal()
{
    const QList<TLinha> visiveis = Visiveis();
    const int atual = locaisTela_.LinhaAtual();
    if (atual < 0 || atual >= visiveis.size())
        return;
    const TLinha linha = visiveis.at(atual);
    copiaLinha(linha);
    // The grid is closed so that another row cannot replace the one in the fields during the
    // alteration; PLimpaCampos opens it again.
    locaisTela_.Habilitar(u"grdLocaisEntrega"_s, false);
    if (NivelAcesso == u"1"_s) {
        PCamposEnabled(false);
        return;
    }
    if (linha.Local.Descricao != kLocaisTelaPadrao) {
        emAlteracao_ = true;
        locaisTela_.Mostrar(u"lblEmAlteracao"_s, true);
        PCamposEnabled(true);
        return;
    }
    // The standard address is not altered here: its data is taken out of the fields, the user is
    // told where to change it, and the fields reopen for a new place.
    PCamposEnabled(false);
    PLimpaCampos();
    locaisTela_.Habilitar(u"btnGravar"_s, false);
    TMessageUtil::MostrarAlerta(u"O endereço Padrão só pode ser alterado em Cadastro de Clientes -> "
                                "Cobrança/Entrega/NF-e-> Endereço de Entrega(Padrão)."_s);
    camposPorNivel();
    locaisTela_.Focar(u"edtLocalEntrega"_s);
}

void TLocaisEntregaTela::grdLocaisEntregaTitleClick(int Coluna)
{
    // colunaOrdem_ starts at -1, so the first click on a column sorts ascending; clicking the same
    // one again reverses it.
    ordemAscendente_ = Coluna == colunaOrdem_ ? !ordemAscendente_ : true;
    colunaOrdem_ = Coluna;
    // locais_ itself is sorted, so later redraws keep the order, and Indice moves with each row.
    // Cells compare as text, so number "10" comes before "9". Equal rows keep their previous
    // order, which allows sorting by one column and then another.
    std::stable_sort(locais_.begin(), locais_.end(), [this, Coluna](const TLinha& a, const TLinha& b) {
        const int r = QString::compare(locaisTelaCelula(a.Local, Coluna), locaisTelaCelula(b.Local, Coluna));
        return ordemAscendente_ ? r < 0 : r > 0;
    });
    mostraLocais();
}

// Returns the fields to the state for a new place without touching the list or Excluidos, so
// changes not yet saved survive.
void TLocaisEntregaTela::PLimpaCampos()
{
    for (const QString& c : kLocaisTelaCampos)
        locaisTela_.DefinirTexto(c, QString());
    locaisTela_.DefinirTexto(u"cmbMostraCidade"_s, QString());
    PFiltraCidades(kLocaisTelaSemEstado);
    IndiceEdicao = 0;
    emAlteracao_ = false;
    locaisTela_.Mostrar(u"lblEmAlteracao"_s, false);
    locaisTela_.Habilitar(u"grdLocaisEntrega"_s, true);
    locaisTela_.DefinirLinhaAtual(Visiveis().isEmpty() ? -1 : 0);
    camposPorNivel();
    locaisTela_.Focar(u"edtLocalEntrega"_s);
}

void TLocaisEntregaTela::PLimpaTela()
{
    // This opens the fields by level and moves the focus, so it has to run before the lines that
    // close them and send the focus to the customer code.
    PLimpaCampos();
    PCamposEnabled(false);
    PTestaPermissao();
    locaisTela_.Habilitar(u"btnGravar"_s, false);
    locais_.clear();
    mostraLocais();
    locaisTela_.DefinirLinhaAtual(-1);
    emAlteracao_ = false;
    locaisTela_.Mostrar(u"lblEmAlteracao"_s, false);
    locaisTela_.Habilitar(u"grdLocaisEntrega"_s, true);
    Excluidos.clear();
    locaisTela_.DefinirTexto(u"frameCliente.edCodCliente"_s, QString());
    locaisTela_.DefinirTexto(u"frameCliente.edMostraCliente"_s, QString());
    locaisTela_.Habilitar(u"frameCliente.edCodCliente"_s, true);
    locaisTela_.Focar(u"frameCliente.edCodCliente"_s);
}

bool TLocaisEntregaTela::FHaDados() const
{
    if (!codigoCliente().isEmpty() || !Visiveis().isEmpty())
        return true;
    return std::any_of(kLocaisTelaCampos.cbegin(), kLocaisTelaCampos.cend(), [this](const QString& c) {
        // The postal code goes through cep() so that a hyphen left in an empty field does not
        // count as data.
        return c == u"edtCEP"_s ? !cep().isEmpty() : !texto(c).isEmpty();
    });
}

// ---------------------------------------------------------------- buttons

void TLocaisEntregaTela::btnInfoClick()
{
    TMessageUtil::MostrarInformacao(
        u"Informe um nome que identifique este local de entrega.\rExemplo: \"Obra do centro\""_s);
}

void TLocaisEntregaTela::btnCepClick() { PPreencheEnderecoCep(cep()); }

void TLocaisEntregaTela::btnIncluirEntregaClick()
{
    if (FValidaDados())
        PIncluiExclui(0);
}

void TLocaisEntregaTela::btnGravarClick()
{
    if (!locaisTela_.ValidaCliente())
        return;
    QList<TLocal> lista;
    // Removed rows are passed too; GravarLocais skips them by Cancelado, and their deletion comes
    // from Excluidos.
    for (const TLinha& l : locais_)
        lista << l.Local;
    if (!locaisTelaController()->GravarLocais(lista, Excluidos))
        return;
    TMessageUtil::MostrarInformacao(u"Locais de entrega gravados com sucesso."_s);
    Excluidos.clear();
    // Reading again replaces rows held with Id 0 by the stored ones, so a later change or removal
    // refers to the right record. Excluidos is emptied first because those deletions are done.
    carregaLocais();
    camposPorNivel();
    locaisTela_.Focar(u"edtLocalEntrega"_s);
    locaisTela_.Habilitar(u"btnGravar"_s, false);
}

void TLocaisEntregaTela::btnSairClick() { locaisTela_.Fechar(); }

bool TLocaisEntregaTela::TeclaEsc()
{
    // The first Esc on a filled screen only offers to clear it; once cleared, the next Esc finds
    // no data and returns true.
    if (!FHaDados())
        return true;
    if (TMessageUtil::Perguntar(u"Deseja cancelar essa operação?"_s))
        PLimpaTela();
    return false;
}

bool TLocaisEntregaTela::PodeFechar()
{
    // An enabled Gravar means the list has changes not saved, while emAlteracao_ means a row is
    // still open in the fields. They are independent, so each has its own question.
    if (locaisTela_.Habilitado(u"btnGravar"_s) && !TMessageUtil::Perguntar(kLocaisTelaCancelar))
        return false;
    if (emAlteracao_ && !TMessageUtil::Perguntar(kLocaisTelaCancelar))
        return false;
    return true;
}
