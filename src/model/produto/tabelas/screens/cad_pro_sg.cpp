#include "model/produto/tabelas/screens/cad_pro_sg.h"

#include "core/conexao/db_movanta.h"
#include "core/funcoes/relogio.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "core/texto/preenchimento.h"
#include "model/produto/tabelas/gruprod.h"
#include "model/produto/tabelas/cadastro_grupos_bo.h"
#include "model/produto/tabelas/cadastro_subgrupos_bo.h"
#include "model/produto/tabelas/subgrup.h"
#include "printing/print_fast.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString kSemSubgrupos = QStringLiteral("Não existem sub-grupos cadastrados!");
const QString kSemGrupos = QStringLiteral("Não existem grupos cadastrados!");

}  // namespace

TFCdProSG::TFCdProSG(QWidget* Pai)
    : TCadastroClassico([this] { return TCadastroSubgruposBO(banco()).Chaves(); }, true, Pai)
{
    setObjectName(QStringLiteral("FCdProSG"));
    setWindowTitle(QStringLiteral("Cadastro de Subgrupos de Produtos "));
    NomeiaBotoesCurtos();

    auto* form = new QFormLayout(AreaCampos);
    CodGrupo = new QLineEdit(AreaCampos);
    CodGrupo->setObjectName(QStringLiteral("CodGrupo"));
    CodGrupo->setMaxLength(3);
    MostraGrupo = new QComboBox(AreaCampos);
    MostraGrupo->setObjectName(QStringLiteral("MostraGrupo"));
    CodSubGrupo = new QLineEdit(AreaCampos);
    CodSubGrupo->setObjectName(QStringLiteral("CodSubGrupo"));
    CodSubGrupo->setMaxLength(3);
    Descricao = new QLineEdit(AreaCampos);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    Descricao->setMaxLength(30);
    cadastroClassico::Maiusculas(Descricao);
    form->addRow(QStringLiteral("Grupo"), CodGrupo);
    form->addRow(QString(), MostraGrupo);
    form->addRow(QStringLiteral("Sub-Grupo"), CodSubGrupo);
    form->addRow(QStringLiteral("Descrição"), Descricao);
    DefineCadastro(&conjunto_, CodSubGrupo, true, QStringLiteral("Sub-Grupo"));
    DefineClassico(Descricao, kSemSubgrupos, QStringLiteral("Código de sub-grupo não cadastrado!"), 2,
                   QStringLiteral("AEC"));
    CodSubGrupo->installEventFilter(this);
    // Delete in the search grid goes through the deletion's own checks;
    // coming back to the window drops whatever was under way.
    variantes_.ExcluiNaPesquisa = TVariantesCadastro::ExclusaoNaPesquisa::QualquerNivel;
    variantes_.LargaAoVoltar = true;

    // The code and the list name the same group.
    connect(CodGrupo, &QLineEdit::textEdited, this, [this](const QString& t) {
        MostraGrupo->setCurrentIndex(MostraGrupo->findData(FStrZero(t, 3)));
    });
    connect(MostraGrupo, &QComboBox::activated, this,
            [this](int i) { CodGrupo->setText(MostraGrupo->itemData(i).toString()); });
}

TFCdProSG::~TFCdProSG() = default;

TCustomConnection* TFCdProSG::banco() const
{
    return dbMovanta::atual();
}

void TFCdProSG::carregaGrupos()
{
    MostraGrupo->clear();
    for (const auto& g : TCadastroGruposBO(banco()).Lista(true))
        MostraGrupo->addItem(g->GetDescricao().trimmed(), g->GetCodgrupo().trimmed());
    MostraGrupo->setCurrentIndex(-1);
}

bool TFCdProSG::semRegistros(bool Inclusao)
{
    QString aviso;
    if (TCadastroGruposBO(banco()).Codigos().isEmpty())
        aviso = kSemGrupos;
    else if (!Inclusao && conjunto_.Vazio())
        aviso = kSemSubgrupos;
    if (aviso.isEmpty())
        return false;
    TMessageUtil::MostrarAlerta(aviso);
    Opcao.clear();
    OpcaoInicial();
    return true;
}

void TFCdProSG::habilitaChave(bool Liga)
{
    for (QWidget* w : {static_cast<QWidget*>(CodGrupo), static_cast<QWidget*>(MostraGrupo),
                       static_cast<QWidget*>(CodSubGrupo)})
        w->setEnabled(Liga);
}

// ---------------------------------------------------------------- modes

void TFCdProSG::OpcaoInclusao()
{
    if (semRegistros(true))
        return;
    navegando_ = false;
    carregaGrupos();
    TFrmCadastroBasico::OpcaoInclusao();
    PCamposEnabled(AreaCampos, true);
    apresentadorQt::focarSePuder(CodGrupo);
}

void TFCdProSG::OpcaoAlteracao()
{
    if (RegistroSelecionado) {
        cadastroClassico::DeixaConsulta(*this, QStringLiteral("Alteração"));
        PCamposEnabled(AreaCampos, true);
        habilitaChave(false);
        apresentadorQt::focarSePuder(Descricao);
        return;
    }
    if (semRegistros(false))
        return;
    carregaGrupos();
    TFrmCadastroBasico::OpcaoAlteracao();
    habilitaChave(true);
    apresentadorQt::focarSePuder(CodGrupo);
}

void TFCdProSG::OpcaoExclusao()
{
    if (RegistroSelecionado) {
        cadastroClassico::DeixaConsulta(*this, QStringLiteral("Exclusão"));
        SegueExclusao(PExclui());
        return;
    }
    if (semRegistros(false))
        return;
    carregaGrupos();
    TFrmCadastroBasico::OpcaoExclusao();
    habilitaChave(true);
    apresentadorQt::focarSePuder(CodGrupo);
}

void TFCdProSG::OpcaoConsulta()
{
    if (semRegistros(false))
        return;
    carregaGrupos();
    TFrmCadastroBasico::OpcaoConsulta();
    habilitaChave(true);
    apresentadorQt::focarSePuder(CodGrupo);
}

void TFCdProSG::OpcaoPesquisa()
{
    if (semRegistros(false))
        return;
    TFrmCadastroBasico::OpcaoPesquisa();
    QList<QStringList> linhas;
    TCadastroSubgruposBO dao(banco());
    for (const QStringList& chave : dao.Chaves()) {
        const auto s = dao.Retorna(chave.at(0), chave.at(1));
        linhas << QStringList{chave.at(0), chave.at(1), s ? s->GetDescricao().trimmed() : QString()};
    }
    cadastroClassico::PreencherGrade(GridPesq, modeloPesquisa_.get(),
                                     {QStringLiteral("Cod. Grupo"), QStringLiteral("Cod. Sub-Grupo"),
                                      QStringLiteral("Descrição")},
                                     linhas);
    cadastroClassico::MostraModos(*this, false);
    GridPesq->setFocus();
}

void TFCdProSG::ExibeConsulta()
{
    carregaGrupos();
    PMostraDados();
    cadastroClassico::BotoesConsulta(*this);
    Opcao = QStringLiteral("C");
    navegando_ = true;
}

// ---------------------------------------------------------------- checks

bool TFCdProSG::ValidaGrupo()
{
    if (!CodGrupo->isEnabled() || CodGrupo->text().trimmed().isEmpty())
        return true;
    const QString codigo = FStrZero(CodGrupo->text(), 3);
    CodGrupo->setText(codigo);
    const int i = MostraGrupo->findData(codigo);
    if (i < 0) {
        CodGrupo->clear();
        CodSubGrupo->clear();
        MostraGrupo->setCurrentIndex(-1);
        TMessageUtil::MostrarAlerta(QStringLiteral("Código de grupo não cadastrado!"), CodGrupo);
        return false;
    }
    MostraGrupo->setCurrentIndex(i);
    return true;
}

TCodigoCadastro TFCdProSG::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    return TCadastroSubgruposBO(banco()).ConfereCodigo(CodGrupo->text(), Digitado, Inclusao);
}

QString TFCdProSG::CodigoCompleto(const QString& Digitado) const
{
    return TCadastroSubgruposBO::CodigoCompleto(Digitado);
}

QStringList TFCdProSG::ChaveDoCodigo(const QString& Codigo) const
{
    return {CodGrupo->text().trimmed(), Codigo};
}

bool TFCdProSG::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if ((foco == CodGrupo || foco == MostraGrupo) && CodGrupo->isEnabled()) {
        bool aceito = false;
        try {
            aceito = ValidaGrupo();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
        if (!aceito) {
            Tecla = 0;
            return true;
        }
        if (!CodGrupo->text().isEmpty() && CodSubGrupo->isEnabled()) {
            CodSubGrupo->setFocus();
            Tecla = 0;
            return true;
        }
    }
    return TFrmCadastroBasico::TeclaEnter(Tecla);
}

bool TFCdProSG::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Entering the subgroup code of a new subgroup proposes the group's next.
    if (Objeto == CodSubGrupo && Evento->type() == QEvent::FocusIn && Opcao == QLatin1String("I")
        && CodSubGrupo->text().trimmed().isEmpty() && !CodGrupo->text().trimmed().isEmpty()) {
        try {
            CodSubGrupo->setText(TCadastroSubgruposBO(banco()).ProximoCodigo(CodGrupo->text().trimmed()));
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    }
    return TCadastroClassico::eventFilter(Objeto, Evento);
}

bool TFCdProSG::ValidaDados()
{
    if (!ValidaGrupo() || !ValidaCodigo())
        return false;
    if (Descricao->isEnabled() && Descricao->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Descrição não deve ficar em branco!"), Descricao);
        return false;
    }
    if (CodGrupo->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código do grupo não pode ficar em branco!"), CodGrupo);
        return false;
    }
    if (Opcao == QLatin1String("I") || Opcao == QLatin1String("A"))
        Descricao->setText(cadastroClassico::LimpaDescricao(Descricao->text(), QStringLiteral("subgrupo")));
    return true;
}

// ---------------------------------------------------------------- data

void TFCdProSG::PMostraDados()
{
    const auto s = TCadastroSubgruposBO(banco()).Retorna(conjunto_.Atual(0), conjunto_.Atual(1));
    if (!s)
        return;
    CodGrupo->setText(s->GetCodgrupo().trimmed());
    MostraGrupo->setCurrentIndex(MostraGrupo->findData(s->GetCodgrupo().trimmed()));
    CodSubGrupo->setText(s->GetCodsubgrupo().trimmed());
    Descricao->setText(s->GetDescricao().trimmed());
}

void TFCdProSG::PGravaDados()
{
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    TSubgrup s;
    s.SetCodgrupo(CodGrupo->text().trimmed());
    s.SetCodsubgrupo(CodSubGrupo->text().trimmed());
    s.SetDescricao(Descricao->text());
    TCadastroSubgruposBO(banco()).Grava(s, Opcao == QLatin1String("I"));
}

bool TFCdProSG::PExclui()
{
    const QString grupo = CodGrupo->text().trimmed();
    const QString codigo = CodSubGrupo->text().trimmed();
    TCadastroSubgruposBO subgrupos(banco());
    if (subgrupos.TemProdutos(grupo, codigo)) {
        TMessageUtil::MostrarInformacao(QStringLiteral("O SubGrupo ") + codigo + QStringLiteral(" - ")
                                        + Descricao->text().trimmed() + QStringLiteral(" não poderá ser ")
                                        + QStringLiteral("excluído pois existe(m) Produto(s) utilizando o mesmo."));
        BtCancelarClick();
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma Exclusão?")))
        return false;
    subgrupos.Exclui(grupo, codigo);
    return true;
}

// ---------------------------------------------------------------- list

void TFCdProSG::CabecalhoLista(TPrintFast& Motor)
{
    cadastroClassico::CabecalhoLista(Motor, 90, QStringLiteral("Relatorio Sub-Grupos"),
                                     QStringLiteral("Codigo,000;Grupo,013;Sub-Grupo,035;Descrição,058"));
}

void TFCdProSG::ImprimeLista()
{
    TCadastroSubgruposBO dao(banco());
    TCadastroGruposBO grupos(banco());
    QString anterior;
    for (const QStringList& chave : dao.Chaves()) {
        // The group heads the first line of its subgroups.
        if (chave.at(0) != anterior) {
            anterior = chave.at(0);
            const auto g = grupos.Retorna(anterior);
            PFRel->ImprimeTexto(QString(), anterior, 0, false);
            PFRel->ImprimeTexto(QString(), g ? g->GetDescricao() : QString(), 13, false);
        }
        const auto s = dao.Retorna(chave.at(0), chave.at(1));
        PFRel->ImprimeTexto(QString(), chave.at(1), 38, false);
        PFRel->ImprimeTexto(QString(), s ? s->GetDescricao() : QString(), 58, true);
    }
}
