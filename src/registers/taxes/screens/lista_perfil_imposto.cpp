/*
 * Runs the walk over a profile's linked products and the preview of its listing, with both
 * exports. FCarregaItensVinculados gives the listing object callbacks for status text, for Esc
 * and, in list-only mode, for adding rows to the shared list window. PImprimeLista may run that
 * walk first to add the products to listagem_, then opens the preview, whose export buttons draw
 * on the same listagem_. The products are cleared from it when PImprimeLista ends.
 */
#include "registers/taxes/screens/lista_perfil_imposto.h"

#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/lista_generica.h"
#include "printing/impressao_desenhada.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Notes Esc pressed anywhere in the program while a walk runs.
class VigiaEsc : public QObject {
public:
    // A filter on the application sees the events of every object in the main thread, so Esc is
    // noticed whichever widget has the focus.
    VigiaEsc() { qApp->installEventFilter(this); }
    ~VigiaEsc() override { qApp->removeEventFilter(this); }

    // Lets pending input arrive; whether Esc came since the last call.
    bool Pressionado()
    {
        // The walk occupies the event loop's thread; without this call a key press would stay
        // queued and the filter would not see it.
        QCoreApplication::processEvents();
        // Reading the flag also clears it, so one press is reported once and a walk that continues
        // is not stopped again by the same key.
        return std::exchange(pressionado_, false);
    }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        if (Evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Escape) {
            pressionado_ = true;
            // The key is consumed here, so it does not also reach the focused widget and close a
            // dialog, for instance.
            return true;
        }
        return QObject::eventFilter(Objeto, Evento);
    }

private:
    bool pressionado_ = false;
};

struct Ampulheta {
    // Override cursors form a stack, so each one set needs one restore; the destructor gives it
    // even when the walk throws.
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TListaPerfilImposto::TListaPerfilImposto(const TPerfilimposto& Perfil, Status Painel)
    : listagem_(Perfil), painel_(std::move(Painel))
{
}

QString TListaPerfilImposto::LegendaPdf()
{
    return u"Exportar PDF"_s;
}

QString TListaPerfilImposto::LegendaPlanilha()
{
    return u"Exportar Planilha"_s;
}

bool TListaPerfilImposto::FCarregaItensVinculados(bool SomenteLista)
{
    bool resultado = false;
    {
        // The inner block ends before the list window opens. The cursor is then back to normal and
        // the filter removed, otherwise Esc would be swallowed in that window too.
        Ampulheta ampulheta;
        VigiaEsc esc;
        TListagemPerfilImposto::TAcompanhamento a;
        a.Status = [this](const QString& Texto) {
            if (painel_)
                painel_(Texto);
        };
        a.EscPressionado = [&esc] { return esc.Pressionado(); };
        if (SomenteLista) {
            // The list window's rows are shared static state, so those left by an earlier use go
            // before the walk adds its own.
            TfrmListaGenerica::Limpar();
            a.Adicionar = [](const QString& CodProd, const QString& Descricao) {
                TfrmListaGenerica::Adicionar(CodProd, Descricao, {}, {}, 0);
            };
        }
        resultado = listagem_.FCarregaItensVinculados(SomenteLista, a);
    }
    if (resultado && SomenteLista && TfrmListaGenerica::Quantidade() > 0)
        TfrmListaGenerica::Exibir(true);
    return resultado;
}

void TListaPerfilImposto::PImprimeLista()
{
    // A guard object, so the products are cleared on every way out of the function, exceptions
    // included.
    struct Fim {
        TListagemPerfilImposto& Listagem;
        ~Fim() { Listagem.LimpaProdutos(); }
    } fim{listagem_};
    if (!listagem_.PossuiProdutosVinculados())
        TMessageUtil::MostrarInformacao(u"Não existe(m) produto(s) vinculados a este Perfil de Imposto.\rA listagem "
                                        u"apresentará apenas os dados tributários cadastrados."_s);
    else if (TMessageUtil::Perguntar(
                 u"Deseja adicionar na listagem todos os produtos vinculados a este perfil de imposto?"_s))
        FCarregaItensVinculados(false);
    // Reached whatever was answered above, and also when the walk returns false, since that result
    // is not used here. Desenho() is called after the walk, once the products have had their
    // chance to be loaded.
    Registro<IImpressaoDesenhada>::exigido().VisualizarComExportacoes(u"Perfil de Imposto"_s, listagem_.Desenho(),
                                        {{LegendaPdf(), [this] { exportarPdf(); }},
                                         {LegendaPlanilha(), [this] { exportarPlanilha(); }}});
}

void TListaPerfilImposto::exportarPdf()
{
    // A profile with code 12 is offered as "PerfilImposto_12.pdf". An empty path coming back means
    // nothing is written.
    const QString arquivo = dialogoArquivo::salvar({u"Exportar PDF"_s, {},
                                                    u"PerfilImposto_"_s + listagem_.Variaveis().Codigo + u".pdf"_s,
                                                    u"Arquivos PDF|*.pdf"_s, u".pdf"_s});
    if (!arquivo.isEmpty())
        IImpressaoDesenhada::GerarPdf(arquivo, u"Perfil de Imposto"_s, listagem_.Desenho());
}

void TListaPerfilImposto::exportarPlanilha()
{
    const QString arquivo = dialogoArquivo::salvar({u"Exportar Planilha"_s, {},
                                                    u"PerfilImposto_"_s + listagem_.Variaveis().Codigo + u".xlsx"_s,
                                                    u"Planilhas do Excel|*.xlsx"_s, u".xlsx"_s});
    if (!arquivo.isEmpty())
        listagem_.ExportarPlanilha(arquivo);
}
