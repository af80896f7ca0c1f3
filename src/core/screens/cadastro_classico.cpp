#include "core/screens/cadastro_classico.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/funcoes_tela.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

TConjuntoChaves::Carga TConjuntoChaves::DeCodigos(std::function<QStringList()> Codigos)
{
    return [Codigos = std::move(Codigos)] {
        QList<QStringList> r;
        for (const QString& c : Codigos())
            r << QStringList{c};
        return r;
    };
}

void TConjuntoChaves::Abrir()
{
    const QStringList antes = Atual();
    chaves_ = ler_();
    if (chaves_.isEmpty()) {
        atual_ = -1;
        return;
    }
    const int i = static_cast<int>(chaves_.indexOf(antes));
    atual_ = i >= 0 ? i : std::clamp(atual_, 0, static_cast<int>(chaves_.size()) - 1);
}

bool TConjuntoChaves::Vazio()
{
    Abrir();
    return chaves_.isEmpty();
}

bool TConjuntoChaves::Localizar(const QStringList& Chave)
{
    chaves_ = ler_();
    atual_ = static_cast<int>(chaves_.indexOf(Chave));
    return atual_ >= 0;
}

QStringList TConjuntoChaves::Atual() const
{
    return atual_ >= 0 && atual_ < chaves_.size() ? chaves_.at(atual_) : QStringList();
}

bool TConjuntoChaves::Proximo()
{
    Abrir();
    if (atual_ + 1 >= chaves_.size())
        return false;
    ++atual_;
    return true;
}

bool TConjuntoChaves::Anterior()
{
    Abrir();
    if (atual_ <= 0)
        return false;
    --atual_;
    return true;
}

void TConjuntoChaves::Primeiro()
{
    atual_ = chaves_.isEmpty() ? -1 : 0;
}

void TConjuntoChaves::Ultimo()
{
    atual_ = static_cast<int>(chaves_.size()) - 1;
}

namespace cadastroClassico {

void Maiusculas(QLineEdit* Campo)
{
    TFuncoesTela::ManterMaiusculas(Campo);
}

void PreencherGrade(QTableView* Grade, QStandardItemModel* Modelo, const QStringList& Titulos,
                    const QList<QStringList>& Linhas)
{
    Modelo->clear();
    Modelo->setHorizontalHeaderLabels(Titulos);
    for (const QStringList& l : Linhas) {
        QList<QStandardItem*> itens;
        for (const QString& t : l)
            itens << new QStandardItem(t);
        Modelo->appendRow(itens);
    }
    if (Grade->model() != Modelo)
        Grade->setModel(Modelo);
    if (Modelo->rowCount() > 0)
        Grade->setCurrentIndex(Modelo->index(0, 0));
}

int LinhaMaisProxima(const QStandardItemModel& Modelo, int Coluna, const QString& Texto)
{
    for (int i = 0; i < Modelo.rowCount(); ++i)
        if (Modelo.item(i, Coluna)->text().compare(Texto, Qt::CaseInsensitive) >= 0)
            return i;
    return 0;
}

void BotoesConsulta(TFrmCadastroBasico& Form)
{
    MostraModos(Form, true);
    Form.GridPesq->hide();
    Form.PCamposEnabled(Form.AreaCampos, false);
    Form.DefineStatus(QStringLiteral("Consulta"));
    Form.BotoesNavegacao();
    for (QPushButton* b : {Form.BtIncluir, Form.BtPesquisa, Form.BtLista, Form.BtConsulta})
        b->setEnabled(false);
    Form.RegistroSelecionado = true;
    Form.BtProximo->setFocus();
}

void DeixaConsulta(TFrmCadastroBasico& Form, const QString& Status)
{
    Form.RegistroSelecionado = false;
    Form.HabilitaBotoes(false);
    Form.BtAnterior->hide();
    Form.BtProximo->hide();
    Form.DefineStatus(Status);
}

void Navega(TFrmCadastroBasico& Form, TConjuntoChaves& Conjunto, bool Proximo, const QString& SemRegistro)
{
    if (Conjunto.Vazio()) {
        TMessageUtil::MostrarAlerta(SemRegistro);
        return;
    }
    Form.NavegaCircular(Conjunto, Proximo, Form.AreaCampos);
}

void MostraModos(TFrmCadastroBasico& Form, bool Mostrar)
{
    Form.MostraOperacoes(Mostrar, true);
    Form.BtVoltar->setVisible(!Mostrar);
    if (const auto* classico = qobject_cast<const TCadastroClassico*>(&Form))
        if (classico->Variantes().EscondeSairNaPesquisa)
            Form.BtSair->setVisible(Mostrar);
}

void ModosIniciais(TFrmCadastroBasico& Form)
{
    MostraModos(Form, true);
    Form.TFrmCadastroBasico::OpcaoInicial();
    Form.BtAnterior->hide();
    Form.BtProximo->hide();
    if (Form.RetornaNivelAcesso() == QLatin1String("1"))
        apresentadorQt::focarSePuder(Form.BtConsulta);
}

bool CampoPreenchido(QLineEdit* Campo, const QString& Aviso)
{
    if (!Campo->isEnabled() || !Campo->text().trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(Aviso, Campo);
    return false;
}

void ReiniciaAoVoltar(TFrmCadastroBasico& Form, const QEvent& Evento, bool& SaiuParaDialogo, bool Reinicia)
{
    if (Evento.type() == QEvent::WindowDeactivate)
        SaiuParaDialogo = QApplication::activeModalWidget() != nullptr;
    if (Reinicia && Evento.type() == QEvent::WindowActivate && !SaiuParaDialogo && !Form.Opcao.isEmpty()) {
        Form.Opcao.clear();
        Form.OpcaoInicial();
    }
}

bool RecusaCodigo(QLineEdit* Campo, const QString& Texto)
{
    Campo->clear();
    TMessageUtil::MostrarAlerta(Texto, Campo);
    return false;
}

void SegueCodigo(TFrmCadastroBasico& Form, const std::function<void()>& Exclui,
                 const std::function<void()>& Alteracao, QWidget* PrimeiroCampo,
                 const std::function<void()>& Consulta)
{
    Form.PMostraDados();
    if (Form.Opcao == QLatin1String("E")) {
        Exclui();
        if (Form.Opcao == QLatin1String("E"))
            Form.PExecutaOpcao();
    } else if (Form.Opcao == QLatin1String("A")) {
        // The first Ok only brings the row; the second saves it.
        Form.PCamposEnabled(Form.AreaCampos, true);
        Alteracao();
        Form.BtOk->setEnabled(true);
        apresentadorQt::focarSePuder(PrimeiroCampo);
    } else if (Form.Opcao == QLatin1String("C")) {
        Consulta();
        Form.Opcao = QStringLiteral("C");
    }
}

bool LocalizaPesquisa(const QTableView& Grade, const QStandardItemModel& Modelo, TConjuntoChaves& Conjunto,
                      int Colunas)
{
    const QModelIndex i = Grade.currentIndex();
    if (!i.isValid())
        return false;
    QStringList chave;
    for (int c = 0; c < Colunas; ++c)
        chave << Modelo.item(i.row(), c)->text();
    return Conjunto.Localizar(chave);
}

bool BuscaIncremental(QKeyEvent& Tecla, QString& Busca, QTableView& Grade, QStandardItemModel& Modelo, int Coluna)
{
    if (Tecla.key() == Qt::Key_Up || Tecla.key() == Qt::Key_Down || Tecla.key() == Qt::Key_Escape) {
        Busca.clear();
        return false;
    }
    if (Tecla.text().isEmpty() || !Tecla.text().at(0).isPrint())
        return false;
    Busca += Tecla.text();
    Grade.setCurrentIndex(Modelo.index(LinhaMaisProxima(Modelo, Coluna, Busca), 0));
    return true;
}

void ExcluiDaPesquisa(TFrmCadastroBasico& Form, QStandardItemModel& Modelo, TConjuntoChaves& Conjunto, int Colunas,
                      const std::function<bool()>& Exclui)
{
    const int linha = Form.GridPesq->currentIndex().row();
    try {
        if (LocalizaPesquisa(*Form.GridPesq, Modelo, Conjunto, Colunas)) {
            Form.PMostraDados();
            if (Exclui())
                Modelo.removeRow(linha);
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

}  // namespace cadastroClassico

// ---------------------------------------------------------------- base

TCadastroClassico::TCadastroClassico(TConjuntoChaves::Carga Ler, bool Bde, QWidget* Pai)
    : TFrmCadastroBasico(Pai), conjunto_(std::move(Ler), Bde), modeloPesquisa_(std::make_unique<QStandardItemModel>())
{
}

TCadastroClassico::~TCadastroClassico() = default;

void TCadastroClassico::DefineClassico(QWidget* PrimeiroCampo, const QString& SemRegistro,
                                       const QString& NaoCadastrado, int ColunasChave, const QString& Reexibe)
{
    reexibe_ = Reexibe;
    primeiroCampo_ = PrimeiroCampo;
    semRegistro_ = SemRegistro;
    naoCadastrado_ = NaoCadastrado;
    colunasChave_ = ColunasChave;
}

bool TCadastroClassico::VazioAvisa(const QString& Aviso)
{
    if (!conjunto_.Vazio())
        return false;
    TMessageUtil::MostrarAlerta(Aviso);
    Opcao.clear();
    OpcaoInicial();
    return true;
}

bool TCadastroClassico::VazioNaOperacao(const QString& Operacao)
{
    const QString aviso = AvisoSemRegistros(Operacao);
    return !aviso.isEmpty() && VazioAvisa(aviso);
}

void TCadastroClassico::OpcaoAlteracao()
{
    if (!RegistroSelecionado && VazioNaOperacao(QStringLiteral("A")))
        return;
    const bool exibido = RegistroSelecionado;
    TFrmCadastroBasico::OpcaoAlteracao();
    if (!exibido)
        AlteracaoPorCodigo();
    else if (QWidget* campo = CampoAlteracao())
        apresentadorQt::focarSePuder(campo);
}

void TCadastroClassico::OpcaoExclusao()
{
    if (RegistroSelecionado) {
        // The row shown: deleted or refused, the browsing goes on.
        cadastroClassico::DeixaConsulta(*this, QStringLiteral("Exclusão"));
        SegueExclusao(ExcluiExibido());
        return;
    }
    if (VazioNaOperacao(QStringLiteral("E")))
        return;
    TFrmCadastroBasico::OpcaoExclusao();
}

void TCadastroClassico::OpcaoConsulta()
{
    if (VazioNaOperacao(QStringLiteral("C")))
        return;
    TFrmCadastroBasico::OpcaoConsulta();
}

void TCadastroClassico::OpcaoPesquisa()
{
    if (VazioNaOperacao(QStringLiteral("P")))
        return;
    TFrmCadastroBasico::OpcaoPesquisa();
    busca_.clear();
    navegando_ = true;
    const TGradePesquisa grade = GradePesquisa();
    cadastroClassico::PreencherGrade(GridPesq, modeloPesquisa_.get(), grade.Titulos, grade.Linhas);
    if (grade.ChaveOculta)
        GridPesq->setColumnHidden(0, true);
    for (int c = 0; c < grade.Larguras.size(); ++c)
        if (grade.Larguras.at(c) > 0)
            GridPesq->setColumnWidth(c, grade.Larguras.at(c));
    cadastroClassico::MostraModos(*this, false);
    BtSair->hide();
    BtVoltar->show();
    GridPesq->setFocus();
}

void TCadastroClassico::ExibeConsulta()
{
    busca_.clear();
    PMostraDados();
    cadastroClassico::BotoesConsulta(*this);
    BtSair->show();
    Opcao = QStringLiteral("P");
    navegando_ = true;
}

void TCadastroClassico::PExecutaOpcao()
{
    if (navegando_ && !RegistroSelecionado && Opcao.size() == 1 && reexibe_.contains(Opcao)) {
        ExibeConsulta();
        return;
    }
    TFrmCadastroBasico::PExecutaOpcao();
}

void TCadastroClassico::OpcaoInicial()
{
    navegando_ = false;
    busca_.clear();
    cadastroClassico::ModosIniciais(*this);
}

TCodigoCadastro TCadastroClassico::ConfereCodigo(const QString&, bool)
{
    return TCodigoCadastro::Aceita();
}

void TCadastroClassico::AbreAlteracao()
{
    ControleCodigo->setEnabled(false);
}

void TCadastroClassico::OpcaoInclusao()
{
    TFrmCadastroBasico::OpcaoInclusao();
    const TProximoCodigo proposto = CodigoProposto();
    if (proposto.Proposto())
        ControleCodigo->setText(proposto.Codigo);
    else if (!proposto.Aviso.isEmpty())
        TMessageUtil::MostrarAlerta(proposto.Aviso, ControleCodigo);
}

void TCadastroClassico::SelecionaPesquisa()
{
    if (cadastroClassico::LocalizaPesquisa(*GridPesq, *modeloPesquisa_, conjunto_, colunasChave_))
        ExibeConsulta();
}

void TCadastroClassico::RegistroProximo()
{
    cadastroClassico::Navega(*this, conjunto_, true, semRegistro_);
}

void TCadastroClassico::RegistroAnterior()
{
    cadastroClassico::Navega(*this, conjunto_, false, semRegistro_);
}

bool TCadastroClassico::ValidaCodigo()
{
    UltimaTecla = 0;
    if (!ControleCodigo->isEnabled())
        return true;
    const TCodigoCadastro conferido = ConfereCodigo(ControleCodigo->text(), Opcao == QLatin1String("I"));
    if (!conferido.Aceito())
        return cadastroClassico::RecusaCodigo(ControleCodigo, conferido.Recusa);
    const QString codigo = CodigoCompleto(ControleCodigo->text());
    ControleCodigo->setText(codigo);
    return SegueChave(ChaveDoCodigo(codigo), naoCadastrado_);
}

bool TCadastroClassico::SegueChave(const QStringList& Chave, const QString& NaoCadastrado,
                                   const QString& JaCadastrado)
{
    // The row of the key becomes the current one (none for a new key).
    const bool existe = conjunto_.Localizar(Chave);
    if (Opcao == QLatin1String("I"))
        return existe && !JaCadastrado.isEmpty() ? cadastroClassico::RecusaCodigo(ControleCodigo, JaCadastrado)
                                                 : true;
    if (!existe)
        return cadastroClassico::RecusaCodigo(ControleCodigo, NaoCadastrado);
    cadastroClassico::SegueCodigo(
        *this, [this] { ExcluiExibido(); }, [this] { AbreAlteracao(); }, primeiroCampo_,
        [this] { ExibeConsulta(); });
    return Opcao == QLatin1String("A") && !variantes_.AlteracaoEmDoisOks;
}

bool TCadastroClassico::PodeFechar(int& Tecla)
{
    if (Opcao.isEmpty() && variantes_.FechaSoComConsulta && !BtConsulta->isEnabled())
        return false;
    return TFrmCadastroBasico::PodeFechar(Tecla);
}

bool TCadastroClassico::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == GridPesq && Evento->type() == QEvent::KeyPress && GridPesq->isVisible()) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        using Exclusao = TVariantesCadastro::ExclusaoNaPesquisa;
        if (variantes_.ExcluiNaPesquisa != Exclusao::Nenhuma && k->key() == Qt::Key_Delete) {
            if (variantes_.ExcluiNaPesquisa == Exclusao::QualquerNivel || PermiteExcluir())
                cadastroClassico::ExcluiDaPesquisa(*this, *modeloPesquisa_, conjunto_, colunasChave_,
                                                   [this] { return ExcluiLinhaPesquisa(); });
            return true;
        }
        if (variantes_.BuscaIncremental
            && cadastroClassico::BuscaIncremental(*k, busca_, *GridPesq, *modeloPesquisa_, variantes_.ColunaBusca))
            return true;
    }
    return TFrmCadastroBasico::eventFilter(Objeto, Evento);
}

bool TCadastroClassico::event(QEvent* Evento)
{
    if (variantes_.ReleNivelOcioso || variantes_.LargaAoVoltar) {
        const bool ocioso = Opcao.isEmpty();
        cadastroClassico::ReiniciaAoVoltar(*this, *Evento, saiuParaDialogo_, variantes_.LargaAoVoltar);
        if (variantes_.ReleNivelOcioso && ocioso && Evento->type() == QEvent::WindowActivate && !saiuParaDialogo_
            && BtIncluir)
            OpcaoInicial();
    }
    return TFrmCadastroBasico::event(Evento);
}

void TCadastroClassico::SegueExclusao(bool Excluido)
{
    if (Excluido && conjunto_.Vazio()) {
        Opcao.clear();
        OpcaoInicial();
        return;
    }
    if (navegando_)
        ExibeConsulta();
}

TProximoCodigo TCadastroClassico::ProximoGuardadoOu(const std::function<TProximoCodigo()>& Ler)
{
    if (!proximoGuardado_)
        return Ler();
    const TProximoCodigo p = *proximoGuardado_;
    proximoGuardado_.reset();
    return p;
}
