#pragma once

#include "core/screens/frm_cadastro_basico.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class TPrintFast;

// The rows a product register moves through: the keys of its table in key
// order, read again whenever the register asks, with the current one.
class TConjuntoChaves : public IConjuntoCadastro {
public:
    using Carga = std::function<QList<QStringList>()>;
    TConjuntoChaves(Carga Ler, bool Bde) : ler_(std::move(Ler)), bde_(Bde) {}

    // Reads the keys again; the current row is the one of the same key when
    // it is still there, else the one now at its place.
    void Abrir();
    bool Vazio();
    // Makes the row of that key current; false, nothing current, when absent.
    bool Localizar(const QStringList& Chave);
    QStringList Atual() const;
    QString Atual(int Coluna) const { return Atual().value(Coluna); }

    bool BancoBDE() const override { return bde_; }
    bool Proximo() override;
    bool Anterior() override;
    void Primeiro() override;
    void Ultimo() override;
    // The registers delete through their own checks.
    void ExcluirAtual() override {}
    void AplicarAtualizacoes() override {}

private:
    Carga ler_;
    bool bde_;
    QList<QStringList> chaves_;
    int atual_ = -1;
};

// What the product registers of the older kind share beyond the base form.
namespace cadastroClassico {

// The description as it is saved: trimmed, accented letters made plain and
// the signs that break files dropped. When that changes the typed text the
// user is told, with Palavra naming the register's entity ("grupo").
QString LimpaDescricao(const QString& Texto, const QString& Palavra);
// The logged branch's name for report headers (the company's when no
// branch is logged).
QString NomeFilial();
// Makes what is typed in the field upper case, the cursor kept.
void Maiusculas(QLineEdit* Campo);
// Fills a search grid with rows of texts under the titles given.
void PreencherGrade(QTableView* Grade, QStandardItemModel* Modelo, const QStringList& Titulos,
                    const QList<QStringList>& Linhas);
// The row of the grid (sorted by Coluna) nearest at or after Texto: the
// first whose text in that column is not smaller; the first row when none.
int LinhaMaisProxima(const QStandardItemModel& Modelo, int Coluna, const QString& Texto);
// The buttons of a register showing a row for browsing: Alteração and
// Exclusão by the user's level, Anterior and Próximo shown and enabled
// (Próximo focused), Cancelar on, the other modes and Ok off, the grid and
// Voltar hidden, the fields disabled.
void BotoesConsulta(TFrmCadastroBasico& Form);
// Leaves the row shown for browsing for an operation on it: the row no
// longer selected, the operation buttons off, Anterior and Próximo hidden
// and Status shown.
void DeixaConsulta(TFrmCadastroBasico& Form, const QString& Status);
// Moves to the next (Proximo) or previous row, going round past either end
// with a beep, and shows it; SemRegistro is told on an empty table.
void Navega(TFrmCadastroBasico& Form, TConjuntoChaves& Conjunto, bool Proximo, const QString& SemRegistro);
// Shows or hides the mode buttons and the fields against the search grid's
// Voltar.
void MostraModos(TFrmCadastroBasico& Form, bool Mostrar);
// The register back at its start: the modes and fields shown, the base
// form's start, Anterior and Próximo hidden and, at the consulting level,
// the focus on Consulta.
void ModosIniciais(TFrmCadastroBasico& Form);

// Coming back to the register's window from another one drops whatever was
// under way (when Reinicia); coming back from a box or dialog of its own
// does not. SaiuParaDialogo keeps, between the window's events, whether it
// was left for one.
void ReiniciaAoVoltar(TFrmCadastroBasico& Form, const QEvent& Evento, bool& SaiuParaDialogo, bool Reinicia = true);

// Refuses a typed key: the field is emptied and Texto shown as a warning
// that gives the field the focus back. Always false.
bool RecusaCodigo(QLineEdit* Campo, const QString& Texto);
// What the operation does with the row of a typed key once it is found: the
// row is shown, then deleted with Exclui and the operation started again
// unless the deletion ended it ("E"), opened for alteration with Alteracao locking the key, Ok on and
// PrimeiroCampo focused ("A"), or browsed with Consulta ("C").
void SegueCodigo(TFrmCadastroBasico& Form, const std::function<void()>& Exclui,
                 const std::function<void()>& Alteracao, QWidget* PrimeiroCampo,
                 const std::function<void()>& Consulta);
// Makes the search grid's current row (its first Colunas texts being the
// key) the register's current row; false when none is current or the row
// is gone.
bool LocalizaPesquisa(const QTableView& Grade, const QStandardItemModel& Modelo, TConjuntoChaves& Conjunto,
                      int Colunas);
// Incremental search in a register's search grid: a typed character extends
// Busca and moves to the nearest row by the grid's Coluna (true: the key is
// taken); the arrows up and down and Esc start the search afresh.
bool BuscaIncremental(QKeyEvent& Tecla, QString& Busca, QTableView& Grade, QStandardItemModel& Modelo, int Coluna);
// Delete in the search grid: the grid's current row is shown and deleted
// with Exclui, and leaves the grid when it went; failures are shown.
void ExcluiDaPesquisa(TFrmCadastroBasico& Form, QStandardItemModel& Modelo, TConjuntoChaves& Conjunto, int Colunas,
                      const std::function<bool()>& Exclui);
// The list report's header: the page width, the title, the logged branch's
// name and the system's title, and the column header.
void CabecalhoLista(TPrintFast& Motor, int Largura, const QString& Titulo, const QString& Colunas);

}  // namespace cadastroClassico
