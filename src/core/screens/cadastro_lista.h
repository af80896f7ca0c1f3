#pragma once

#include "core/screens/frm_cadastro_basico.h"

#include "core/funcoes/message_util.h"

#include <QStandardItemModel>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>

struct TListaTexto;

// What the small registers on their own rows share on top of the register base.
namespace cadastroLista {

// Shows or hides the operation buttons, Cancelar and the fields (the search
// grid takes their place while a search runs).
void mostraPrincipais(TFrmCadastroBasico& Form, bool Mostrar);
// One row forward or back; past either end the rows go round to the other
// end with a beep. The row is shown with the fields off and Ok disabled.
void navega(TFrmCadastroBasico& Form, IConjuntoCadastro& Linhas, bool Proximo);
// The row shown for browsing: the fields and Ok off, Alteração and
// Exclusão by the user's level, Cancelar on, Anterior and Próximo shown and
// on, Próximo focused.
void mostraNavegacao(TFrmCadastroBasico& Form);
// The consult display of the current row (Opcao "P"): the operation
// buttons and fields back in place of the search grid, status "Consulta",
// the browsing buttons, and Inclusão, Pesquisa, Lista and Consulta off.
void exibeConsulta(TFrmCadastroBasico& Form);
// Puts the search grid, filled with Linhas, in place of the fields and the
// operation buttons, with Voltar and the first row current.
void abrePesquisa(TFrmCadastroBasico& Form, QStandardItemModel& Linhas);
// Runs Escrita inside the register's transaction and confirms it. When it
// fails the transaction is undone (a failing undo does not hide the first
// failure), Mostrar gets the failure's text and the answer is false.
bool gravaEmTransacao(TFrmCadastroBasico& Form, const std::function<void()>& Escrita,
                      const std::function<void(const QString&)>& Mostrar);
// The register's list report ("&Lista"); the register is back at its start
// afterwards, also when the report failed.
void imprimeLista(TFrmCadastroBasico& Form, const TListaTexto& Lista);

// The rows of a small register on the main window's database, read whole
// into a list, with the current row by its index (-1 while the list is
// empty). The register supplies the deletion of the current row.
template <class Colecao, class Item>
class ListaCadastro : public IConjuntoCadastro {
public:
    bool BancoBDE() const override { return true; }
    bool Proximo() override
    {
        if (atual_ + 1 >= lista_->Count())
            return false;
        ++atual_;
        return true;
    }
    bool Anterior() override
    {
        if (atual_ <= 0)
            return false;
        --atual_;
        return true;
    }
    void Primeiro() override { atual_ = lista_->Count() > 0 ? 0 : -1; }
    void Ultimo() override { atual_ = lista_->Count() - 1; }
    void AplicarAtualizacoes() override {}

protected:
    // The index of the row whose key (as Chave reads it from a row) is
    // Codigo; -1 when there is none.
    template <class Chave>
    int indiceDe(Chave&& chave, const QString& Codigo) const
    {
        for (int i = 0; lista_ && i < lista_->Count(); ++i)
            if (chave(*lista_->GetItem(i)) == Codigo)
                return i;
        return -1;
    }
    // Takes the rows read again, keeping the current row by its key (the
    // first row when that one is gone).
    template <class Chave>
    void trocaLinhas(std::unique_ptr<Colecao> Novas, Chave&& chave)
    {
        const QString codigo = atual() ? chave(*atual()) : QString();
        lista_ = std::move(Novas);
        atual_ = lista_->Count() > 0 ? std::max(0, indiceDe(chave, codigo)) : -1;
    }
    // After Recarrega, true (and the user warned with Aviso) when there is
    // no row.
    bool semLinhas(const std::function<void()>& Recarrega, const QString& Aviso)
    {
        Recarrega();
        if (lista_->Count() > 0)
            return false;
        TMessageUtil::MostrarAlerta(Aviso);
        return true;
    }

    const Item* atual() const
    {
        return lista_ && atual_ >= 0 && atual_ < lista_->Count() ? lista_->GetItem(atual_) : nullptr;
    }

    std::unique_ptr<Colecao> lista_;
    int atual_ = -1;
};

// A small register on its own rows: the rows read again by their key,
// browsing that warns of an empty table and goes round past either end, and
// the search grid's model. The descendant reads the rows (LeLinhas) and
// names the key of a row.
template <class Colecao, class Item>
class TCadastroLista : public TFrmCadastroBasico, public ListaCadastro<Colecao, Item> {
public:
    using Chave = QString (*)(const Item&);
    // CodigoDe: the key of a row; SemLinhas: the warning of an empty table.
    TCadastroLista(QWidget* Pai, Chave CodigoDe, const QString& SemLinhas)
        : TFrmCadastroBasico(Pai), modeloPesquisa_(std::make_unique<QStandardItemModel>()), chave_(CodigoDe),
          semLinhas_(SemLinhas)
    {
    }

    void RegistroProximo() override
    {
        if (!vazia())
            navega(*this, *this, true);
    }
    void RegistroAnterior() override
    {
        if (!vazia())
            navega(*this, *this, false);
    }

protected:
    // The rows as they are now in the database.
    virtual std::unique_ptr<Colecao> LeLinhas() const = 0;
    // Reads the rows again, the current row kept by its key.
    void recarrega() { this->trocaLinhas(LeLinhas(), chave_); }
    // After reading the rows again, true (and the user warned) when there
    // is none.
    bool vazia() { return this->semLinhas([this] { recarrega(); }, semLinhas_); }
    // The index of the row of that key; -1 when there is none.
    int indiceDoCodigo(const QString& Codigo) const { return this->indiceDe(chave_, Codigo); }

    std::unique_ptr<QStandardItemModel> modeloPesquisa_;

private:
    Chave chave_;
    QString semLinhas_;
};

}  // namespace cadastroLista
