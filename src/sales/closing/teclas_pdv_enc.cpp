#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The button of an F-key of the main page.
QString teclasPdvEncBotao(int Tecla)
{
    switch (Tecla) {
    case 113: return u"BtLimpar"_s;
    case 116: return u"btProposta"_s;
    case 117: return u"BtConvenio"_s;
    case 118: return u"btFinanciamento"_s;
    case 119: return u"BtCheque"_s;
    case 120: return u"BtReceber"_s;
    case 122: return u"BtDeposito"_s;
    case 123: return u"BtOkEncerra"_s;
    default: return {};
    }
}

}  // namespace

bool TMotorPDVEnc::fecharGrupoSenhaProposta()
{
    if (v_.PaginaAtiva() != u"TabProposta"_s || !v_.Visivel(u"SenhaProposta"_s))
        return false;
    v_.DefinirTexto(u"SenhaProposta"_s, {});
    v_.DefinirTexto(u"LbSenhaProp"_s, {});
    for (const QString& c : {u"lbSenhaProposta"_s, u"SenhaProposta"_s, u"BtLibProposta"_s})
        v_.Mostrar(c, false);
    if (v_.Habilitado(u"VlrProposta"_s) && v_.Visivel(u"VlrProposta"_s))
        v_.Focar(u"VlrProposta"_s);
    return true;
}

TMotorPDVEnc::TAcaoTecla TMotorPDVEnc::FormKeyDown(int Tecla)
{
    estado_.UltimaTecla = Tecla;
    switch (Tecla) {
    case 13:
        return TAcaoTecla::Proximo;
    case 27: {
        if (fecharGrupoSenhaProposta())
            return TAcaoTecla::Tratada;
        if (!v_.ListaAberta() && v_.PaginaAtiva() == u"TabEncerra"_s) {
            BtLimparClick();
            DefinirValor(u"Desconto"_s, 0);
            // The screen's closing (FormClose) follows from the view.
            v_.Fechar();
            return TAcaoTecla::Tratada;
        }
        const QString pagina = v_.PaginaAtiva();
        // The term's lookup list (not its code box) gives up its term.
        if (v_.Focado() == u"MostraPrazo"_s) {
            v_.DefinirTexto(u"CodPrazo"_s, {});
            v_.Focar(u"ValorRec"_s);
        } else if (pagina == u"TabReceber"_s || pagina == u"TabDeposito"_s || pagina == u"TabCheque"_s) {
            v_.MostrarAba(pagina, false);
            v_.MostrarPagina(u"TabEncerra"_s);
        } else if (pagina == u"TabConvenio"_s) {
            v_.DefinirTexto(u"Codigo"_s, {});
            DefinirValor(u"ValorConv"_s, 0);
            v_.MostrarAba(pagina, false);
            v_.MostrarPagina(u"TabEncerra"_s);
        } else if (pagina == u"TabFinanciamento"_s) {
            if (v_.ListaAbertaNome() == u"MostraFinanc"_s) {
                v_.DefinirTexto(u"CodFinanc"_s, {});
                v_.Focar(u"CodFinanc"_s);
            } else
                v_.Clicar(u"btCancelFinanc"_s);
        } else if (pagina == u"TabProposta"_s)
            v_.Clicar(u"btCancelarProposta"_s);
        return TAcaoTecla::Tratada;
    }
    case 38:
        if (fecharGrupoSenhaProposta())
            return TAcaoTecla::Tratada;
        if (v_.ListaAberta())
            return TAcaoTecla::Segue;
        estado_.UltimaTecla = 12;
        return TAcaoTecla::Anterior;
    default:
        break;
    }
    const QString botao = teclasPdvEncBotao(Tecla);
    if (botao.isEmpty())
        return TAcaoTecla::Segue;
    if (v_.PaginaAtiva() == u"TabEncerra"_s && v_.Habilitado(botao) && v_.Habilitado(u"PanelBot"_s) &&
        (Tecla != 122 || v_.Visivel(botao)))
        v_.Clicar(botao);
    return TAcaoTecla::Tratada;
}

void TMotorPDVEnc::FormKeyUp() { estado_.UltimaTecla = 0; }
