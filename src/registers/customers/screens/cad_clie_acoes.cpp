// The customer register's side actions: the printout, the export, the
// labels, the photos and the product groups.
#include "registers/customers/acoes_laterais_cliente.h"
#include "registers/customers/screens/cad_clie.h"
#include "registers/customers/screens/cad_clie_foto.h"
#include "shell/pesquisa/screens/dlg_lista_gru_prod.h"

#include <QAbstractButton>
#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the side actions ask of the register's window.
class TPortaAcoesCadClie : public IPortaAcoesLateraisCliente {
public:
    // Both references are kept, not copied, so the form and its control table must outlive this
    // object; the form holds it as a member, through portaAcoesLaterais_.
    TPortaAcoesCadClie(TFCadClie& Tela, const TControlesNomeados& Controles) : tela_(Tela), controles_(Controles) {}

    // A combo box answers with the text it displays, read from the widget itself; any other
    // control goes through the general Texto lookup.
    QString TextoExibido(const QString& Controle) const override
    {
        if (auto* c = qobject_cast<const QComboBox*>(controles_.Controle(Controle)))
            return c->currentText();
        return controles_.Texto(Controle);
    }
    // The result starts out equal to the current groups, so if the dialog leaves its output
    // untouched the caller gets the same list back.
    QString SelecionarGruposProduto(const QString& Atual) override
    {
        QString resultado = Atual;
        SelecionaGruposProduto(Atual, resultado);
        return resultado;
    }
    void AbrirFotosCliente(const QString& CodCliente, const QString& Nome, const QString& Opcao,
                           const QString& NivelAcesso) override
    {
        TFCadClieFoto::Abrir(CodCliente, Nome, Opcao, NivelAcesso);
    }
    QString NivelAcessoCadastro() override { return tela_.NivelAcesso(); }

private:
    TFCadClie& tela_;
    const TControlesNomeados& controles_;
};

}  // namespace

// Call once per form, after the controls are registered: each call adds new click connections, so
// a second one would run each action twice per click.
void TFCadClie::ligarAcoesLaterais()
{
    // The port must exist first, because the next line dereferences it to build the actions
    // object.
    portaAcoesLaterais_ = std::make_unique<TPortaAcoesCadClie>(*this, controles_);
    acoesLaterais_ = std::make_unique<TAcoesLateraisCliente>(*this, *portaAcoesLaterais_, estado_,
                                                             registro_->GruposProduto, ConexaoPrincipal());
    for (const auto& [botao, dica] :
         {std::pair{u"BtImprimir"_s, u"Imprimir Dados do Cliente Selecionado"_s},
          std::pair{u"btExportar"_s, u"Exportar Dados do Cliente Selecionado"_s},
          std::pair{u"BtEtiquetas"_s, u"Emite etiquetas"_s},
          std::pair{u"BtIncluirFoto"_s, u"Cadastrar uma foto(.BMP)."_s},
          std::pair{u"btGruposProduto"_s, u"Cadastrar grupos de produto relacionados a este cliente"_s}})
        controles_.DefinirDica(botao, dica);
    protegido([this] { acoesLaterais_->PreparaExportacao(); });
    // The cast is unchecked, so the name must belong to a registered button. The action is a
    // member pointer applied at click time to whatever acoesLaterais_ then holds.
    const auto clique = [this](const QString& Nome, void (TAcoesLateraisCliente::*Passo)()) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(Nome)), &QAbstractButton::clicked, this,
                [this, Passo] { protegido([this, Passo] { ((*acoesLaterais_).*Passo)(); }); });
    };
    // Control and handler names do not always match (BtEtiquetas runs BtEtiquetaClick,
    // btGruposProduto runs btGruProdClick), so each pair is spelled out.
    clique(u"BtImprimir"_s, &TAcoesLateraisCliente::BtImprimirClick);
    clique(u"btExportar"_s, &TAcoesLateraisCliente::btExportarClick);
    clique(u"BtEtiquetas"_s, &TAcoesLateraisCliente::BtEtiquetaClick);
    clique(u"BtIncluirFoto"_s, &TAcoesLateraisCliente::BtIncluirFotoClick);
    clique(u"btGruposProduto"_s, &TAcoesLateraisCliente::btGruProdClick);
}
