#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/visao_por_controles.h"
#include "registers/settings/formulas_precos.h"
#include "registers/settings/visao_formulas_precos.h"

#include <QObject>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class QWidget;

// The three price-formula pages of the billing parameters ("Preço de
// Custo", "Sugestão de  Venda", "Preço de Custo Sem Imp. Recuperáveis"),
// added to the form's tab control and registered among its named controls.
// Each page ends in an area where the form puts the parameter catalogue's
// controls of the same tab. The pages answer their engine's view port.
class TCdPaFaFormulas : public QObject, public TVisaoPorControles<IVisaoFormulasPrecos> {
    Q_OBJECT
public:
    // Tela is the form (focus is named within it); Abas its tab control.
    TCdPaFaFormulas(TControlesNomeados& Controles, QWidget& Tela, QTabWidget& Abas, TSQLConnection* Conexao);

    TFormulasPrecos& Formulas() { return formulas_; }
    QWidget* Pagina(TFormulasPrecos::TGrade Grade) const { return paginas_[Grade]; }
    // Where the catalogue's controls of the page go, below the formula.
    QVBoxLayout* AreaCatalogo(TFormulasPrecos::TGrade Grade) const { return areas_[Grade]; }

    int PosicaoCursor(const QString& Memo) const override;
    void DefinirPosicaoCursor(const QString& Memo, int Posicao) override;
    void PreencherGrade(const QString& Grade, const QList<QStringList>& Linhas) override;
    int LinhasGrade(const QString& Grade) const override;
    QString Celula(const QString& Grade, int Coluna, int Linha) const override;
    void DefinirCelula(const QString& Grade, int Coluna, int Linha, const QString& Texto) override;
    int ColunaAtual(const QString& Grade) const override;
    int LinhaAtual(const QString& Grade) const override;
    void DefinirCelulaAtual(const QString& Grade, int Coluna, int Linha) override;
    void MostrarAba(const QString& Aba) override;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    // The line offering MF_PercRateio (its link named Nome) under a
    // formula, and the "&Calcula" button with its result box.
    void montarLinhaRateio(QVBoxLayout* Coluna, QWidget* Pagina, const QString& Nome, TFormulasPrecos::TGrade Grade);
    QPushButton* montarLinhaCalculo(QVBoxLayout* Coluna, QWidget* Pagina, const QString& Botao,
                                    const QString& Resultado, bool SomenteLeitura);
    QWidget* montarPaginaCusto();
    QWidget* montarPaginaVenda();
    QWidget* montarPaginaSemImposto();
    QTableWidget* montarGrade(TFormulasPrecos::TGrade Grade, const QString& Nome, int L0, int L1, int L2);
    QWidget* montarOperadores(const QString& Sufixo, const std::function<void(const QString&)>& Inserir);
    QPlainTextEdit* memo(const QString& Nome) const;
    QTableWidget* grade(const QString& Nome) const;

    TControlesNomeados& controles_;
    QTabWidget& abas_;
    TFormulasPrecos formulas_;
    QWidget* paginas_[3] = {};
    QVBoxLayout* areas_[3] = {};
    QTableWidget* grades_[3] = {};
    QWidget* rotuloRateio_[3] = {};
    QPlainTextEdit* memoLR_ = nullptr;
    QPlainTextEdit* memoLP_ = nullptr;
};
