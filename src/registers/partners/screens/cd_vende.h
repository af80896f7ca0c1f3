#pragma once

#include "core/funcoes/registro.h"
#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/visao_cad_vende.h"

#include <QHash>

class QLabel;
class QSpinBox;
class QTableWidget;
class TRadioGroup;

// "Cadastro de Vendedores": the seller register, a child window of the main
// window. The data panel (the seller's record, its address, links, types
// and the ten routes), the search panel that takes its place while a search
// runs, the register's buttons and a status bar of two panels; every control
// under the name the register's engine and topics know it by.
class TFCdVende : public TFrmChildBasico, public TVisaoPorControles<IVisaoCadVende> {
    Q_OBJECT
public:
    // The form's name, under which the user's access level is kept.
    static constexpr const char* kNomeForm = "FCdVende";

    explicit TFCdVende(QWidget* Pai = nullptr);
    ~TFCdVende() override;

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
    // The commission levels and goals dialogs belong to the register's
    // wiring, which replaces these: until then each raises "Rotina não
    // implementada!".
    void AbrirNiveisComissao(int Niveis, const QString& CodVendedor) override;
    void AbrirComissaoPorMeta(const QString& CodVendedor, const QString& Nome) override;
    void AbrirMetasPorMes(const QString& CodVendedor, const QString& Nome) override;
    QString FiltrarVendedores() override;
    void AbrirEtiquetas() override;

private:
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
};
