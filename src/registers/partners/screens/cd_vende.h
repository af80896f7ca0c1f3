#pragma once

#include "core/funcoes/registro.h"
#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/visao_cad_vende.h"

#include <QHash>
#include <functional>
#include <memory>

class QKeyEvent;
class QLabel;
class QSpinBox;
class QTableWidget;
class TRadioGroup;
class TEnderecosVendedor;
class TLigacoesCdVende;
class TMotorCadVende;
class TPesquisaVendedores;
class TTiposVendedor;
struct TEstadoCadVende;

// "Cadastro de Vendedores": the seller register, a child window of the main
// window. The data panel (the seller's record, its address, links, types
// and the ten routes), the search panel that takes its place while a search
// runs, the register's buttons and a status bar of two panels; every control
// under the name the register's engine and topics know it by. The window
// builds the register's engine with its three topics (types, address block,
// search) and hands each event of its controls to the one it belongs to
// (cd_vende_ligacoes.cpp).
class TFCdVende : public TFrmChildBasico, public TVisaoPorControles<IVisaoCadVende> {
    Q_OBJECT
public:
    // The form's name, under which the user's access level is kept.
    static constexpr const char* kNomeForm = "FCdVende";

    explicit TFCdVende(QWidget* Pai = nullptr);
    ~TFCdVende() override;

    // The menu item's factory ("CadVend"): one window of the item.
    static void Registrar();

    TEstadoCadVende& Estado();
    TMotorCadVende& Motor();
    TTiposVendedor& Tipos();
    TEnderecosVendedor& Enderecos();
    TPesquisaVendedores& Pesquisa();

    // The seller labels dialog: registered by the part of the program that
    // prints the labels; none: the user is told the routine is not available.
    struct AbridorEtiquetasVendedor : FuncaoRegistrada<void()> {};

    // The search grid's column titles, in the order of its columns.
    static QStringList TitulosGrade();

    // --- IVisaoCadVende
    QString Texto(const QString& Controle) const override;
    void DefinirTexto(const QString& Controle, const QString& Valor) override;
    QStringList Itens(const QString& Controle) const override;
    QString Status(int Painel) const override;
    void DefinirStatus(int Painel, const QString& Texto, bool Negrito = false) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    void HabilitarItem(const QString& Controle, int Indice, bool Sim) override;
    void DefinirColunas(const QString& Controle, int Colunas) override;
    void AbrirLista(const QString& Controle) override;
    QString ListaAberta() const override;
    void DefinirMascara(const QString& Controle, const QString& Mascara, int Maximo) override;
    void DestacarRotulo(const QString& Rotulo, bool Negrito) override;
    void DefinirGrade(const QList<QStringList>& Linhas) override;
    int LinhaGrade() const override;
    void DefinirLinhaGrade(int Linha) override;
    void Beep() override;
    void Fechar() override;
    void CursorEspera(bool Sim) override;
    QString NivelAcesso() const override;
    void AbrirCadastroCidades() override;
    void AbrirCadastroPracas() override;
    bool PesquisarFornecedor(QString& Codigo) override;
    // The commission levels (the level count stored afterwards back in
    // Nivel), the commission per goal and the goals per month.
    void AbrirNiveisComissao(int Niveis, const QString& CodVendedor) override;
    void AbrirComissaoPorMeta(const QString& CodVendedor, const QString& Nome) override;
    void AbrirMetasPorMes(const QString& CodVendedor, const QString& Nome) override;
    QString FiltrarVendedores() override;
    void AbrirEtiquetas() override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool event(QEvent* Evento) override;

private:
    // The engine and its topics made and every control's event handed to
    // them (cd_vende_ligacoes.cpp).
    void criarMotor();
    void ligarEventos();
    void focoMudou(QWidget* Antes, QWidget* Depois);
    void protegido(const std::function<void()>& Acao);
    void montarTela();
    QWidget* montarDados();
    QWidget* montarRotas(QWidget* Dono);
    QWidget* montarPesquisa();
    void montarBotoes(QLayout* Destino);
    void ajustarCampos();
    TRadioGroup* grupo(const QString& Controle) const;
    void disporGrupo(TRadioGroup* Grupo);

    TControlesNomeados controles_;
    QTableWidget* grade_ = nullptr;
    QSpinBox* nivel_ = nullptr;
    QLabel* status_[2] = {nullptr, nullptr};
    // Masks that keep their literals in the text, by control.
    QHash<QString, bool> comLiterais_;
    // The columns of each radio group.
    QHash<const TRadioGroup*, int> colunas_;

    // What runs on leaving and on entering a control, by its name.
    QHash<QString, std::function<void()>> saidas_;
    QHash<QString, std::function<void()>> entradas_;
    // A look-up's list shown (dropped down) and hidden (closed up), by its view.
    QHash<QObject*, std::function<void()>> descidas_;
    QHash<QObject*, std::function<void()>> subidas_;
    // An event handler is running: the focus it moves runs no other.
    bool tratando_ = false;
    bool mostrado_ = false;
    // Freed where the type is whole, so every file that builds the form
    // compiles without it.
    struct TLiberaLigacoes {
        void operator()(TLigacoesCdVende* Ligacoes) const;
    };
    std::unique_ptr<TLigacoesCdVende, TLiberaLigacoes> ligacoes_;
};
