/*
 * Keeps a product's serial control, lot control, grade kinds and product to write off from being
 * combined where the register does not allow it. Leaving a box runs ControleSerieExit2 or
 * ControleLoteExit2: these first hold the box to its stored value if the product has moved, then
 * ask FValidaProdutoBaixado whether another product writes this one off, and last ask
 * FValidaControles about clashes with the other controls. The ticks live in the screen, not here,
 * so a correction written to the screen is what the next check reads.
 */
#include "registers/products/controle_serie_lote_cad_prod.h"

#include "core/funcoes/message_util.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/visao_cad_prod.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSerieLoteTiposGrade[] = {u"Comum"_s, u"Especial"_s, u"Composta"_s};

}  // namespace

TControleSerieLoteCadProd::TControleSerieLoteCadProd(TContextoCadProd& Contexto,
                                                     IRotinasControleSerieLoteCadProd& Rotinas)
    : ctx_(Contexto), rotinas_(Rotinas), consultas_(Contexto.Conexao)
{
}

QString TControleSerieLoteCadProd::FControleSerieGravado(const QString& Codigo)
{
    return consultas_.ControleSerieGravado(Codigo);
}

QString TControleSerieLoteCadProd::FControleLoteGravado(const QString& Codigo)
{
    return consultas_.ControleLoteGravado(Codigo);
}

bool TControleSerieLoteCadProd::FPossuiMovimentoSerie()
{
    return consultas_.PossuiMovimentoSerie(ctx_.Visao.Texto(u"CodProd"_s).trimmed());
}

bool TControleSerieLoteCadProd::FEhComponenteKit(const QString& Codigo)
{
    return consultas_.EhComponenteKit(Codigo);
}

bool TControleSerieLoteCadProd::permiteGradeBaixar() const
{
    // Both settings must match for a grade and a product to write off to go together; without a
    // parameters record the answer is false and the pair stays a conflict.
    const auto paracad = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParacad();
    return paracad && paracad->GetDadosoftalmologicoscli() == u"S"_s && paracad->GetGravarreceitas() == u"P"_s;
}

bool TControleSerieLoteCadProd::algumaGrade()
{
    for (int i = 0; i < 3; ++i)
        if (rotinas_.TipoGradeMarcado(i))
            return true;
    return false;
}

void TControleSerieLoteCadProd::limparProdutoBaixar()
{
    // The three fields are emptied as a set, so no factor or operation stays behind for a product
    // that is no longer named. The factor goes back to "0", not to empty text.
    IVisaoCadProd& v = ctx_.Visao;
    v.DefinirTexto(u"CodProdBaixa"_s, QString());
    v.Focar(u"CodProdBaixa"_s);
    v.DefinirTexto(u"FatorConvBaixa"_s, u"0"_s);
    v.DefinirTexto(u"MultDivBaixa"_s, QString());
}

// In an alteration of a product that has moved, the box may not change
// from what is stored: it is set back.
bool TControleSerieLoteCadProd::movimentoMudou(const QString& Caixa, const QString& Gravado, const QString& Mensagem)
{
    IVisaoCadProd& v = ctx_.Visao;
    if (!ctx_.Estado.Alteracao())
        return false;
    // Anything stored other than "S", empty text included, counts as "N". A product with nothing
    // stored and a box at "N" is therefore unchanged.
    const QString guardado = Gravado == u"S"_s ? u"S"_s : u"N"_s;
    // The cheap comparison comes first, so movements are looked up only when the box differs. With
    // "S" stored, "N" on screen and a moved product, the box returns to "S" and the caller gets
    // true, which means refused.
    if (v.Texto(Caixa) == guardado || !rotinas_.FMovimentado())
        return false;
    v.DefinirTexto(Caixa, guardado);
    TMessageUtil::MostrarInformacao(Mensagem);
    return true;
}

bool TControleSerieLoteCadProd::ControleSerieExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString caixa = u"chkControleSerie"_s;
    // A hidden or disabled box passes here, before any query runs.
    if (!v.Visivel(caixa) || !v.Habilitado(caixa))
        return true;
    const QString codigo = v.Texto(u"CodProd"_s).trimmed();
    // This comes before the test for an unticked box because unticking is a change too: "S" stored
    // and "N" on screen must still be refused once the product has moved.
    if (movimentoMudou(caixa, FControleSerieGravado(codigo),
                       u"Já foram feitas movimentações para este produto\r não será possível modificar seu controle "
                       u"de serie."_s))
        return false;
    if (v.Texto(caixa) != u"S"_s)
        return true;
    if (v.Texto(u"Fracionado"_s) == u"S"_s) {
        TMessageUtil::MostrarInformacao(u"Produto que utiliza controle de série não pode ser fracionado."_s);
        v.DefinirTexto(caixa, u"N"_s);
        return false;
    }
    if (!FValidaProdutoBaixado(codigo, u"SERIE"_s))
        return false;
    // Without a code there is no kit to look up, so both kit tests are skipped. The second one
    // runs only if the product is not a kit itself.
    if (!codigo.isEmpty() && (rotinas_.FEhKit(codigo) || FEhComponenteKit(codigo))) {
        TMessageUtil::MostrarInformacao(
            u"Este produto e um kit ou componente de um kit e não poderá controlar série."_s);
        v.DefinirTexto(caixa, u"N"_s);
        return false;
    }
    return FValidaControles(u"SERIE"_s);
}

bool TControleSerieLoteCadProd::ControleLoteExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString caixa = u"chkControleLote"_s;
    if (!v.Visivel(caixa) || !v.Habilitado(caixa))
        return true;
    const QString codigo = v.Texto(u"CodProd"_s).trimmed();
    // Same order as for the serial box, but a lot has no test for fractioned products or kits.
    if (movimentoMudou(caixa, FControleLoteGravado(codigo),
                       u"Já foram feitas movimentações para este produto\r não será possível modificar seu controle "
                       u"de lote."_s))
        return false;
    if (v.Texto(caixa) != u"S"_s)
        return true;
    // The && stops at the first refusal, so the user gets one message and the second check does
    // not run on a box already set back.
    return FValidaProdutoBaixado(codigo, u"LOTE"_s) && FValidaControles(u"LOTE"_s);
}

bool TControleSerieLoteCadProd::FValidaProdutoBaixado(const QString& Codigo, const QString& Tipo)
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString codigo = Codigo.trimmed();
    if (codigo.isEmpty())
        return true;
    // An empty list means that no other product writes this one off, and every kind of control
    // passes.
    const QList<TCodigoDescricaoCadProd> baixam = consultas_.ProdutosQueBaixam(codigo);
    if (baixam.isEmpty())
        return true;
    // Picks the wording by kind. An unknown kind returns true here, before a message is shown or
    // the screen is touched.
    QString texto;
    if (Tipo == u"PRODUTOBAIXAR"_s)
        texto = u"\"Produto Baixar\" pois o mesmo é baixado pelo produto "_s;
    else if (Tipo == u"LOTE"_s)
        texto = u"\"Controle de Lote\" pois o mesmo é baixado pelo produto "_s;
    else if (Tipo == u"SERIE"_s)
        texto = u"\"Controle de Série\" pois o mesmo é baixado pelo produto "_s;
    else if (Tipo == u"GRADE"_s)
        texto = u"\"Controle de Grade\" pois o mesmo é baixado pelo produto "_s;
    else
        return true;
    // Several products may write this one off, but the message names only the first of the list.
    TMessageUtil::MostrarInformacao(u"O Produto "_s + codigo + u" - "_s + v.Texto(u"Descricao"_s).trimmed() +
                                    u" não poderá utilizar "_s + texto + baixam.first().Codigo + u" - "_s +
                                    baixam.first().Descricao + u"."_s);
    if (Tipo == u"PRODUTOBAIXAR"_s) {
        limparProdutoBaixar();
    } else if (Tipo == u"LOTE"_s) {
        v.DefinirTexto(u"chkControleLote"_s, u"N"_s);
        v.Focar(u"chkControleLote"_s);
    } else if (Tipo == u"SERIE"_s) {
        v.DefinirTexto(u"chkControleSerie"_s, u"N"_s);
        v.Focar(u"chkControleSerie"_s);
    }
    return false;
}

bool TControleSerieLoteCadProd::FValidaControles(const QString& Tipo)
{
    IVisaoCadProd& v = ctx_.Visao;
    const TEstadoCadProd& e = ctx_.Estado;
    const QString codigo = v.Texto(u"CodProd"_s).trimmed();
    // This rule runs in every mode but inclusion and whatever Tipo asks for, so a call for "GRADE"
    // or "LOTE" can also be refused because of the serial box. Both sides are reduced to "S" or
    // "N" first, and serial movements are queried only when they differ.
    if (!e.Inclusao()) {
        const QString caixa = v.Texto(u"chkControleSerie"_s) == u"S"_s ? u"S"_s : u"N"_s;
        const QString gravado = FControleSerieGravado(codigo) == u"S"_s ? u"S"_s : u"N"_s;
        if (caixa != gravado && FPossuiMovimentoSerie()) {
            TMessageUtil::MostrarInformacao(
                u"Não será possível modificar o controle de série\r   deste produto, pois ja existe "
                u"movimentação\r                 de série para ele."_s);
            v.Focar(u"chkControleSerie"_s);
            return false;
        }
    }
    // The clashes below matter only while the product is being included or altered; in the other
    // modes the call ends here.
    if (!e.Editando())
        return true;

    const bool lote = v.Texto(u"chkControleLote"_s) == u"S"_s;
    const bool serie = v.Texto(u"chkControleSerie"_s) == u"S"_s;
    const QString inicio = u"O Produto "_s + v.Texto(u"Descricao"_s).trimmed() + u" não poderá utilizar "_s;
    auto conflito = [&](const QString& Texto) { TMessageUtil::MostrarInformacao(inicio + Texto); };

    if (Tipo == u"GRADE"_s) {
        // Kinds are tried in index order and the first ticked one in conflict ends the call, so
        // one call unticks at most one kind. With the lot box and kinds 0 and 2 ticked, the first
        // call unticks 0 and a second call unticks 2.
        for (int i = 0; i < 3; ++i) {
            if (!rotinas_.TipoGradeMarcado(i))
                continue;
            // The first match decides the message: lot, then product to write off, then serial.
            // The middle clash drops out when permiteGradeBaixar lets the two go together.
            QString texto;
            if (lote)
                texto = u"\"Controle de Grade\" pois o mesmo já utiliza \"Controle de Lote\"."_s;
            else if (!permiteGradeBaixar() && !v.Texto(u"MostraProdutoBaixa"_s).trimmed().isEmpty())
                texto = u"\"Controle de Grade\" pois o mesmo já utiliza \"Produto a baixar\"."_s;
            else if (serie)
                texto = u"\"Controle de Grade\" pois o mesmo já utiliza \"Controle de Série\"."_s;
            if (texto.isEmpty())
                continue;
            conflito(texto);
            // The kind in conflict is the one unticked.
            rotinas_.DesmarcarTipoGrade(i);
            v.Focar(u"Grade"_s);
            return false;
        }
        return true;
    }
    const bool baixar = !v.Texto(u"CodProdBaixa"_s).trimmed().isEmpty();
    // When both boxes are ticked, Tipo decides which one gives way: "LOTE" clears the lot box
    // here, "SERIE" clears the serial box below. An unticked or hidden box skips its block and
    // reaches the final true.
    if (Tipo == u"LOTE"_s && v.Visivel(u"chkControleLote"_s) && lote) {
        QString texto;
        if (serie)
            texto = u"\"Controle de Lote\" pois o mesmo já utiliza \"Controle de Série\"."_s;
        else if (baixar)
            texto = u"\"Controle de Lote\" pois o mesmo já utiliza \"Produto a baixar\"."_s;
        else if (algumaGrade())
            texto = u"\"Controle de Lote\" pois o mesmo já utiliza \"Controle de Grade\"."_s;
        if (texto.isEmpty())
            return true;
        conflito(texto);
        v.DefinirTexto(u"chkControleLote"_s, u"N"_s);
        v.Focar(u"chkControleLote"_s);
        return false;
    }
    if (Tipo == u"SERIE"_s && v.Visivel(u"chkControleSerie"_s) && serie) {
        QString texto;
        if (lote)
            texto = u"\"Controle de Série\" pois o mesmo já utiliza \"Controle de Lote\"."_s;
        else if (baixar)
            texto = u"\"Controle de Série\" pois o mesmo já utiliza \"Produto a baixar\"."_s;
        else if (algumaGrade())
            texto = u"\"Controle de Série\" pois o mesmo já utiliza \"Controle de Grade\"."_s;
        if (texto.isEmpty())
            return true;
        conflito(texto);
        v.DefinirTexto(u"chkControleSerie"_s, u"N"_s);
        v.Focar(u"chkControleSerie"_s);
        return false;
    }
    // The grade clash is waived under the same permiteGradeBaixar rule as in the "GRADE" branch;
    // keep the two in step, or the answer would depend on which control was filled last.
    if (Tipo == u"CODPRODBAIXA"_s) {
        QString texto;
        if (lote)
            texto = u"\"Produto a baixar\" pois o mesmo já utiliza \"Controle de Lote\"."_s;
        else if (serie)
            texto = u"\"Produto a baixar\" pois o mesmo já utiliza \"Controle de Série\"."_s;
        else if (!permiteGradeBaixar() && algumaGrade())
            texto = u"\"Produto a baixar\" pois o mesmo já utiliza \"Controle de Grade\"."_s;
        if (texto.isEmpty())
            return true;
        conflito(texto);
        limparProdutoBaixar();
        return false;
    }
    return true;
}
