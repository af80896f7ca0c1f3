/*
 * Drives the goal register through the view interface: a button sets modo_, PHabilitaBotoes and
 * PExecutaOpcao turn that letter into enabled controls and focus, and OK or Enter on the code
 * field finishes the operation. metas_ holds the goals in the same order as the grid rows, so one
 * row number serves both, and atual_, inicio_ and fim_ form the cursor over it. Executa comes
 * first, since navigation and consultation read the loaded list instead of the database. After a
 * successful save or deletion the screen is cleared and the list loaded again.
 */
#include "registers/partners/cad_meta.h"

#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "registers/partners/consultas_metas.h"
#include "registers/partners/meta_dao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterCadMeta = 13;
constexpr int kF2CadMeta = 113;
constexpr int kF3CadMeta = 114;
constexpr int kF4CadMeta = 115;
constexpr int kF5CadMeta = 116;
constexpr int kF8CadMeta = 119;

// QString::number ignores the system locale, so there is a dot to replace whatever the machine's
// settings; 1234.5 becomes "1234,50", with no thousands separator.
QString valorCadMeta(double Valor)
{
    return QString::number(Valor, 'f', 2).replace(u'.', u',');
}

}  // namespace

TCadMeta::TCadMeta(IVisaoCadMeta& Visao, TCustomConnection* Conexao) : visao_(Visao), conexao_(Conexao) {}

// Blank text and text that is no number both give 0, so the methods that require a code test the
// field for blank before they call this.
int TCadMeta::codigo() const
{
    return visao_.Texto(u"CodMeta"_s).trimmed().toInt();
}

void TCadMeta::Executa()
{
    // The order matters: posicionar fills the fields only while the grid is hidden, and PLimpaTela
    // would blank them again if it ran after abrirLista. As it stands, the dialog opens showing
    // the first goal.
    visao_.Mostrar(u"dbgMetas"_s, false);
    PLimpaTela();
    abrirLista();
}

void TCadMeta::abrirLista()
{
    metas_ = TMetaDao(conexao_).Lista();
    QList<QStringList> linhas;
    for (const TMeta& m : metas_)
        linhas << QStringList{QString::number(m.GetCodmeta()), valorCadMeta(m.GetValormax())};
    visao_.DefinirGrade(linhas);
    // The cursor starts on the first row and already marked as at the beginning, so a first
    // BtAntClick goes straight to the last goal. An empty list leaves both marks true and atual_
    // at -1.
    inicio_ = true;
    fim_ = metas_.empty();
    atual_ = -1;
    if (!metas_.empty())
        posicionar(0);
}

// Linha must be a valid index of metas_, as nothing is checked here. The marks inicio_ and fim_
// are left to the callers, which set them according to how the row was reached.
void TCadMeta::posicionar(int Linha)
{
    atual_ = Linha;
    visao_.DefinirLinhaGrade(Linha);
    // While the grid is hidden the fields follow the list.
    if (!visao_.Visivel(u"dbgMetas"_s)) {
        visao_.DefinirTexto(u"CodMeta"_s, QString::number(metas_[static_cast<size_t>(Linha)].GetCodmeta()));
        visao_.DefinirNumero(u"ValorMaximo"_s, metas_[static_cast<size_t>(Linha)].GetValormax());
    }
}

void TCadMeta::PHabilitaBotoes()
{
    // Search counts as free: the other buttons stay usable after a row is picked and Cancelar
    // stays off. Consultation also leaves Alterar and Excluir enabled, so a goal just looked up
    // can go on to either.
    const bool livre = modo_.isEmpty() || modo_ == u"P"_s;
    for (const QString& b : {u"BtInc"_s, u"BtCons"_s, u"BtPesq"_s, u"BtProx"_s, u"BtAnt"_s})
        visao_.Habilitar(b, livre);
    visao_.Habilitar(u"BtAlt"_s, livre || modo_ == u"C"_s);
    visao_.Habilitar(u"BtExc"_s, livre || modo_ == u"C"_s);
    visao_.Habilitar(u"BtCancel"_s, !livre);
    visao_.Habilitar(u"BtOk"_s, modo_ == u"I"_s || modo_ == u"A"_s || modo_ == u"E"_s);
}

void TCadMeta::PLimpaTela()
{
    visao_.DefinirTexto(u"CodMeta"_s, QString());
    visao_.DefinirNumero(u"ValorMaximo"_s, 0);
    // The mode has to be emptied before PHabilitaBotoes reads it. The list, the cursor and
    // escolhida_ are not touched, so callers that want the choice forgotten reset it themselves.
    modo_.clear();
    PHabilitaBotoes();
    visao_.DefinirStatus(QString());
    visao_.Habilitar(u"CodMeta"_s, false);
    visao_.Habilitar(u"ValorMaximo"_s, false);
}

void TCadMeta::BtIncClick()
{
    // Clearing comes before the mode is set because PLimpaTela empties modo_.
    PLimpaTela();
    modo_ = u"I"_s;
    PHabilitaBotoes();
    PExecutaOpcao();
}

// Unlike inclusion and consultation, this does not clear the screen: the goal shown is the one to
// be altered when it came from the grid.
void TCadMeta::BtAltClick()
{
    modo_ = u"A"_s;
    PHabilitaBotoes();
    PExecutaOpcao();
}

void TCadMeta::BtExcClick()
{
    modo_ = u"E"_s;
    PHabilitaBotoes();
    PExecutaOpcao();
}

void TCadMeta::BtConsClick()
{
    PLimpaTela();
    modo_ = u"C"_s;
    PHabilitaBotoes();
    PExecutaOpcao();
}

void TCadMeta::BtPesqClick()
{
    // Set as soon as the search opens, before a row is picked; Esc on the grid takes it back.
    escolhida_ = true;
    modo_ = u"P"_s;
    PHabilitaBotoes();
    PExecutaOpcao();
}

void TCadMeta::PExecutaOpcao()
{
    if (modo_ == u"I"_s || modo_ == u"A"_s) {
        visao_.Habilitar(u"ValorMaximo"_s, true);
        if (modo_ == u"I"_s) {
            visao_.DefinirStatus(u"Inclusão"_s);
            PProximoCodigo();
            visao_.DefinirNumero(u"ValorMaximo"_s, 0);
            visao_.Focar(u"ValorMaximo"_s);
        } else {
            visao_.DefinirStatus(u"Alteração"_s);
            // A goal picked in the grid already has its code and value in the fields, so only the
            // value is asked for. Otherwise the code field opens and CodMetaExit loads the goal.
            if (escolhida_) {
                visao_.Focar(u"ValorMaximo"_s);
            } else {
                visao_.Habilitar(u"CodMeta"_s, true);
                visao_.Focar(u"CodMeta"_s);
            }
        }
    } else if (modo_ == u"E"_s || modo_ == u"C"_s) {
        visao_.DefinirStatus(modo_ == u"E"_s ? u"Exclusão"_s : u"Consulta"_s);
        // The code is asked for even when a goal is on screen; exclusion keeps the text already
        // there, so Enter is enough to accept it.
        visao_.Habilitar(u"CodMeta"_s, true);
        visao_.Focar(u"CodMeta"_s);
    } else if (modo_ == u"P"_s) {
        visao_.Mostrar(u"dbgMetas"_s, true);
        visao_.Focar(u"dbgMetas"_s);
    }
}

void TCadMeta::PProximoCodigo()
{
    visao_.DefinirTexto(u"CodMeta"_s, QString::number(TMetaDao(conexao_).ProximoCodigo()));
}

void TCadMeta::codigoInvalido()
{
    visao_.DefinirTexto(u"CodMeta"_s, QString());
    visao_.Focar(u"CodMeta"_s);
}

// Reads the goal from the database, not from metas_. A refusal blanks the code and keeps the field
// open for another try.
bool TCadMeta::FCarregaMeta()
{
    if (visao_.Texto(u"CodMeta"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O código da meta não pode ficar em branco."_s);
        codigoInvalido();
        return false;
    }
    const auto meta = TMetaDao(conexao_).Retorna(codigo());
    if (!meta) {
        TMessageUtil::MostrarAlerta(u"Código não cadastrado."_s);
        codigoInvalido();
        return false;
    }
    visao_.DefinirNumero(u"ValorMaximo"_s, meta->GetValormax());
    // Locking the code ties the value typed next to the goal just loaded; CodMetaExit also ignores
    // a disabled field, so the goal is not loaded again over that value.
    visao_.Habilitar(u"CodMeta"_s, false);
    visao_.Focar(u"ValorMaximo"_s);
    return true;
}

void TCadMeta::CodMetaExit(int UltimaTecla)
{
    if (UltimaTecla != kEnterCadMeta || !visao_.Habilitado(u"CodMeta"_s))
        return;
    if (modo_ == u"A"_s) {
        FCarregaMeta();
    } else if (modo_ == u"E"_s) {
        PExcluiMeta();
    } else if (modo_ == u"C"_s) {
        // A blank code is no error in consultation: the field closes without a message and the
        // mode stays "C".
        if (visao_.Texto(u"CodMeta"_s).trimmed().isEmpty()) {
            visao_.Habilitar(u"CodMeta"_s, false);
            return;
        }
        const int cod = codigo();
        // The loaded list is searched because the row number is needed to move the cursor and the
        // grid.
        for (size_t i = 0; i < metas_.size(); ++i)
            if (metas_[i].GetCodmeta() == cod) {
                visao_.Habilitar(u"CodMeta"_s, false);
                // The goal was reached directly, not by walking off an end, so both marks drop. If
                // it is the first row, one BtAntClick only sets inicio_ and the next one wraps to
                // the last.
                inicio_ = fim_ = false;
                posicionar(static_cast<int>(i));
                return;
            }
        TMessageUtil::MostrarAlerta(u"Código não cadastrado."_s);
        codigoInvalido();
    }
}

void TCadMeta::ValorMaximoExit(int UltimaTecla)
{
    if (UltimaTecla == kEnterCadMeta)
        visao_.Focar(u"BtOk"_s);
}

void TCadMeta::BtOkClick()
{
    if (modo_ == u"E"_s) {
        PExcluiMeta();
        return;
    }
    if (modo_ == u"A"_s && visao_.Texto(u"CodMeta"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O código da meta não pode ficar em branco."_s);
        codigoInvalido();
        return;
    }
    // Rounding comes before the test, so an amount that rounds to 0,00 is refused like zero.
    const double valor = FArredondaFormato(2, visao_.Numero(u"ValorMaximo"_s));
    if (valor <= 0) {
        TMessageUtil::MostrarAlerta(u"Valor máximo não pode ser menor ou igual a zero."_s);
        visao_.Focar(u"ValorMaximo"_s);
        return;
    }
    // The result holds the code of the goal that already has this value, for the message; an empty
    // result lets the save go on.
    if (const auto outra = TMetaDao(conexao_).OutraComValor(valor, codigo())) {
        TMessageUtil::MostrarAlerta(u"Já existe a meta "_s + QString::number(*outra)
                                    + u" cadastrada com o Valor Máximo informado."_s);
        visao_.Focar(u"ValorMaximo"_s);
        return;
    }
    PGravaMeta();
}

void TCadMeta::PGravaMeta()
{
    const int cod = codigo();
    // Rounded as in BtOkClick, so the value stored is the one that was checked.
    const double valor = FArredondaFormato(2, visao_.Numero(u"ValorMaximo"_s));
    try {
        conexao_->ExecutarEmTransacao([&] {
            TMetaDao dao(conexao_);
            if (modo_ == u"I"_s)
                dao.Insere(cod, valor);
            else if (modo_ == u"A"_s)
                dao.Altera(cod, valor);
        });
    } catch (const std::exception& e) {
        // Rolled back: the screen stays as it was, mode and values.
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante o cadastro da meta:\r"_s + MensagemDe(e));
        return;
    }
    // With the choice forgotten, the next alteration asks for a code. The screen is cleared before
    // the list opens because abrirLista fills the fields with the first goal.
    escolhida_ = false;
    PLimpaTela();
    abrirLista();
}

// Reached both from Enter on the code field and from OK, so it makes all its own checks before
// asking for confirmation.
void TCadMeta::PExcluiMeta()
{
    if (visao_.Texto(u"CodMeta"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O código da meta não pode ficar em branco."_s);
        codigoInvalido();
        return;
    }
    // The code is read once, so the goal checked and the goal deleted are the same.
    const int cod = codigo();
    const auto meta = TMetaDao(conexao_).Retorna(cod);
    if (!meta) {
        TMessageUtil::MostrarAlerta(u"Código não cadastrado."_s);
        codigoInvalido();
        return;
    }
    // A goal that a commission table gives a commission for is kept: its
    // rows would be left pointing at nothing.
    if (TConsultasMetas(conexao_).MetaUsada(cod)) {
        TMessageUtil::MostrarAlerta(
            u"Não é possível excluir pois este registro está sendo utilizado por outras tabelas."_s);
        codigoInvalido();
        return;
    }
    // The value is shown before the question so the user sees which goal is about to go. Declining
    // leaves the mode and fields as they are, and OK asks again.
    visao_.DefinirNumero(u"ValorMaximo"_s, meta->GetValormax());
    if (!TMessageUtil::Confirmar(u"Confirma exclusão desta meta?"_s))
        return;
    try {
        conexao_->ExecutarEmTransacao([&] { TMetaDao(conexao_).Exclui(cod); });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a exclusão:\r"_s + MensagemDe(e));
        return;
    }
    escolhida_ = false;
    PLimpaTela();
    abrirLista();
}

// Only the screen and the choice are reset; the cursor keeps its row, and BtProxClick goes on from
// there.
void TCadMeta::BtCancelClick()
{
    escolhida_ = false;
    PLimpaTela();
}

void TCadMeta::BtSairClick()
{
    visao_.Fechar();
}

// Passing the end takes two clicks. With three goals from row 0, the clicks give row 1, row 2,
// then only fim_ set with the row unchanged, then row 0 with inicio_ set.
void TCadMeta::BtProxClick()
{
    if (metas_.empty())
        return;
    if (fim_) {
        inicio_ = true;
        fim_ = false;
        posicionar(0);
    } else if (atual_ + 1 >= static_cast<int>(metas_.size())) {
        fim_ = true;
    } else {
        inicio_ = false;
        posicionar(atual_ + 1);
    }
}

// The mirror of BtProxClick. Wrapping to the last row sets fim_, so a BtProxClick right after it
// returns to the first row at once.
void TCadMeta::BtAntClick()
{
    if (metas_.empty())
        return;
    if (inicio_) {
        fim_ = true;
        inicio_ = false;
        posicionar(static_cast<int>(metas_.size()) - 1);
    } else if (atual_ <= 0) {
        inicio_ = true;
    } else {
        fim_ = false;
        posicionar(atual_ - 1);
    }
}

void TCadMeta::GradeEscolha()
{
    const int linha = visao_.LinhaGrade();
    if (linha < 0 || linha >= static_cast<int>(metas_.size()))
        return;
    escolhida_ = true;
    // The grid must be hidden before posicionar runs, or the fields would not receive the row. The
    // mode stays "P", which leaves Alterar enabled, and escolhida_ then takes it straight to the
    // value.
    visao_.Mostrar(u"dbgMetas"_s, false);
    inicio_ = fim_ = false;
    posicionar(linha);
}

void TCadMeta::TeclaEsc()
{
    if (visao_.Visivel(u"dbgMetas"_s)) {
        visao_.Mostrar(u"dbgMetas"_s, false);
        // The mode stays "P" after the grid closes, so a second Esc reaches the last branch and
        // closes the dialog.
        escolhida_ = false;
    } else if (modo_ == u"I"_s || modo_ == u"A"_s || modo_ == u"E"_s || modo_ == u"C"_s) {
        visao_.Clicar(u"BtCancel"_s);
    } else {
        visao_.Fechar();
    }
}

bool TCadMeta::TeclaFuncao(int Tecla)
{
    QString botao;
    switch (Tecla) {
    case kF2CadMeta: botao = u"BtInc"_s; break;
    case kF3CadMeta: botao = u"BtAlt"_s; break;
    case kF4CadMeta: botao = u"BtExc"_s; break;
    case kF5CadMeta: botao = u"BtCons"_s; break;
    case kF8CadMeta: botao = u"BtPesq"_s; break;
    default: return false;
    }
    // A disabled button is not clicked, yet the key still counts as handled.
    if (visao_.Habilitado(botao))
        visao_.Clicar(botao);
    return true;
}
