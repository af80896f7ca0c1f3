#include "model/estoque/screens/dialogo_lotes.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "model/estoque/screens/grades_estoque.h"
#include "model/produto/comum/falha_produto.h"

#include <QTableView>

TDialogoLotes::TDialogoLotes(int ColQtdeDigitada, int Coluna, QWidget* Pai)
    : TFrmBasico(Pai), colunaSelecionada_(Coluna), colQtdeDigitada_(ColQtdeDigitada)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    cdsLotes = new TClientDataSet(this);
    cdsLotes->setObjectName(QStringLiteral("cdsLotes"));
}

void TDialogoLotes::criarGrade(QWidget* Grupo, QAbstractItemModel* Modelo, int ColIndice)
{
    gridLotes = new QTableView(Grupo);
    gridLotes->setObjectName(QStringLiteral("gridLotes"));
    gridLotes->setModel(Modelo);
    // The column the clerk is on stays while the cursor moves.
    LigarGradeLotes(gridLotes, cdsLotes, this, [this] { return colunaSelecionada_; },
                    [this](int Coluna) {
                        colunaSelecionada_ = Coluna;
                        atualizarEdicao();
                    });
    PrepararGradeLotes(gridLotes, ColIndice);
    connect(gridLotes, &QTableView::doubleClicked, this, [this] { gridLotesDblClick(); });
}

TCampoMemoria& TDialogoLotes::campo(const char* Nome)
{
    return cdsLotes->FieldByName(QLatin1String(Nome));
}

void TDialogoLotes::SelecionarColuna(int Coluna)
{
    colunaSelecionada_ = Coluna;
    PosicionarGradeLotes(gridLotes, cdsLotes, Coluna);
    atualizarEdicao();
}

void TDialogoLotes::atualizarEdicao()
{
    gridLotes->setEditTriggers(digitacaoLiberada() && colunaSelecionada_ == colQtdeDigitada_
                                   ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                                   : QAbstractItemView::NoEditTriggers);
}

bool TDialogoLotes::executarProtegido(const std::function<bool()>& Ok)
{
    try {
        return Ok();
    } catch (const std::exception& e) {
        cdsLotes->EnableControls();
        produto::FalharComClasse(QStringLiteral("Houve um problema ao selecionar os lotes.\r"), e);
    }
}
