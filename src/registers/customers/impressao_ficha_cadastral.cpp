/*
 * Lays out a customer's registration sheet as text pieces and one rule placed in millimetres, then
 * paints those pieces on a paged device. PImprimeFicha fetches the rows, has Paginas turn each row
 * into one page of elements, and hands the output a closure that calls Desenhar for preview or
 * print. Paginas knows nothing of the device and Desenhar knows nothing of customers; the element
 * list is all that passes between them. Positions are fixed numbers, so moving or heightening one
 * piece means checking its neighbours and the foot of the page.
 */
#include "registers/customers/impressao_ficha_cadastral.h"

#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_numero.h"
#include "printing/impressao_desenhada.h"
#include "registers/customers/consultas_impressao_ficha.h"

#include <QDateTime>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

// The detail band starts under the header, in mm.
constexpr double kFichaImpTopoDetalhe = 21;
// The 210 mm of an A4 sheet less the two 10 mm margins that Desenhar sets; a change of margins
// there has to be matched here.
constexpr double kFichaImpLargura = 190;
// Columns of the label, the colon and the value, left and right pair.
constexpr double kFichaImpRotulo = 0, kFichaImpDoisPontos = 30, kFichaImpValor = 33;
// The right pair splits 115 to 190 mm into 22 for the label, 3 for the colon and 50 for the value.
constexpr double kFichaImpRotuloDir = 115, kFichaImpDoisPontosDir = 137, kFichaImpValorDir = 140;
constexpr double kFichaImpAltura = 5;

// A column absent from the row gives an invalid QVariant, which counts as null, so it prints as
// blank just like a null one.
QString fichaImpTexto(const QVariantHash& Linha, const QString& Coluna)
{
    const QVariant v = Linha.value(Coluna);
    return v.isNull() ? QString() : v.toString().trimmed();
}

QString fichaImpData(const QVariantHash& Linha, const QString& Coluna)
{
    const QVariant v = Linha.value(Coluna);
    if (v.isNull() || !v.isValid())
        return {};
    // A value that does not convert to a date prints as blank instead of stopping the sheet.
    const QDateTime d = v.toDateTime();
    return d.isValid() ? d.date().toString(u"dd/MM/yyyy"_s) : QString();
}

QString fichaImpValor(const QVariantHash& Linha, const QString& Coluna)
{
    return formatarMascara(u"###,###,##0.00"_s, Linha.value(Coluna).toDouble());
}

}  // namespace

// Neither the connection nor the output is owned; both have to outlive this object.
TImpressaoFichaCadastral::TImpressaoFichaCadastral(TCustomConnection* Conexao, IImpressaoDesenhada& Saida)
    : conexao_(Conexao), saida_(Saida)
{
}

const QString& TImpressaoFichaCadastral::Declaracao()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The u prefix and the _s suffix apply to all the adjacent literals, which the
    // language joins into one string.
    static const QString texto =
        u"Assumo inteira responsabilidade pelas informações prestadas e autorizo sua confirmação. "
        "Comprometo-me a informar ao crediário, em caso de mudança, meu novo endereço. Autorizo, nos termos do "
        "parágrafo 2º, art 43 do código de defesa do consumidor, o registro do meu débito, no serviço de proteção "
        "ao crédito, caso haja inadimplência do cumprimento de minha obrigação perante esta empresa."_s;
    return texto;
}

void TImpressaoFichaCadastral::PImprimeFicha(const QString& CodCliente, const QString& CgcCpf,
                                             const TTelefones& Telefones, bool Visualizar)
{
    const QList<QVariantHash> linhas = TConsultasImpressaoFicha(conexao_).LinhasFicha(CodCliente, CgcCpf);
    const auto paginas = Paginas(linhas, Telefones, ValoresLogin().Empresa, ValoresLogin().UsuarioLogado);
    // The pages are captured by value, so the closure does not depend on this method's locals and
    // can be run after it returns, or more than once.
    const IImpressaoDesenhada::Desenho desenho = [paginas](QPagedPaintDevice& D) { return Desenhar(D, paginas); };
    if (Visualizar)
        saida_.Visualizar(u"Ficha Cadastral"_s, desenho);
    else
        saida_.Imprimir(u"Ficha Cadastral"_s, desenho, QString(), false);
}

QList<QList<TElementoFicha>> TImpressaoFichaCadastral::Paginas(const QList<QVariantHash>& Linhas,
                                                               const TTelefones& Telefones, const QString& Empresa,
                                                               const QString& Usuario)
{
    QList<QList<TElementoFicha>> paginas;
    for (const QVariantHash& l : Linhas) {
        QList<TElementoFicha> e;
        // Appends one element and returns its index, through which the callers set the rarer flags
        // afterwards. An index is used because a reference into the list could dangle once a later
        // append makes it grow.
        const auto texto = [&e](double X, double Y, double L, const QString& T, bool Negrito = false,
                                double A = kFichaImpAltura) {
            TElementoFicha el;
            el.Area = QRectF(X, Y, L, A);
            el.Texto = T;
            el.Negrito = Negrito;
            e << el;
            return e.size() - 1;
        };
        // Header.
        texto(0, 0, 110, Empresa, true, 6);
        const auto titulo = texto(0, 7, kFichaImpLargura, u"FICHA DO CLIENTE"_s, true, 6);
        e[titulo].Centralizado = true;
        texto(0, 15, 16, u"Usuário:"_s, true);
        texto(16, 15, 80, Usuario, true);
        texto(kFichaImpRotuloDir, 0, 35, u"CLIENTE DESDE :"_s);
        texto(kFichaImpRotuloDir + 35, 0, 40, fichaImpData(l, u"DT_CADASTRO"_s));
        texto(kFichaImpRotuloDir, 6, 35, u"RENOVAR :"_s);
        texto(kFichaImpRotuloDir + 35, 6, 40, fichaImpData(l, u"DT_VALCAD"_s));

        // Detail band: label, ":" and value, with a second pair on the right.
        const double t = kFichaImpTopoDetalhe;
        // Returns the index of the value, not of the label, so a flag set through it touches the
        // value alone. The default width is 115 - 33 - 2 = 80 mm, which ends the value at 113, 2
        // mm short of the right label. An empty label leaves out the colon too, giving a
        // continuation row under the one above.
        const auto par = [&](double Mm, const QString& Rotulo, const QString& Valor, bool Negrito = false,
                             double LarguraValor = kFichaImpRotuloDir - kFichaImpValor - 2) {
            if (!Rotulo.isEmpty()) {
                texto(kFichaImpRotulo, t + Mm, kFichaImpDoisPontos, Rotulo, Negrito);
                texto(kFichaImpDoisPontos, t + Mm, 3, u":"_s, Negrito);
            }
            return texto(kFichaImpValor, t + Mm, LarguraValor, Valor, Negrito);
        };
        const auto parDir = [&](double Mm, const QString& Rotulo, const QString& Valor, bool Negrito = false) {
            texto(kFichaImpRotuloDir, t + Mm, kFichaImpDoisPontosDir - kFichaImpRotuloDir, Rotulo, Negrito);
            texto(kFichaImpDoisPontosDir, t + Mm, 3, u":"_s, Negrito);
            return texto(kFichaImpValorDir, t + Mm, kFichaImpLargura - kFichaImpValorDir, Valor, Negrito);
        };
        // Full width for rows without a right pair: 190 - 33 = 157 mm.
        const double cheia = kFichaImpLargura - kFichaImpValor;
        const QString codigo = fichaImpTexto(l, u"CODCLIENTE"_s);
        par(6, u"Código"_s, codigo, true);
        parDir(6, u"Código"_s, codigo, true);
        par(14, u"NOME"_s, fichaImpTexto(l, u"NOMECLI"_s), true, cheia);
        par(22, u"Dt. Cadastro"_s, fichaImpData(l, u"DT_CADASTRO"_s));
        parDir(22, u"Dt. Nasc."_s, fichaImpData(l, u"DATANASCIMENTOCLI"_s));
        par(27, u"Cônjuge"_s, fichaImpTexto(l, u"NOMECON"_s));
        parDir(27, u"Dt. Nasc."_s, fichaImpData(l, u"DATANASCIMENTOCON"_s));
        par(32, u"Endereço"_s, fichaImpTexto(l, u"ENDERECORESCLI"_s));
        parDir(32, u"Número "_s, fichaImpTexto(l, u"NUMERORESCLI"_s));
        par(37, u"Bairro"_s, fichaImpTexto(l, u"BAIRRORESCLI"_s));
        par(42, u"Cidade/UF"_s, fichaImpTexto(l, u"CIDADEUF"_s));
        parDir(42, u"CEP"_s, fichaImpTexto(l, u"CEPRESCLI"_s));
        // The phones come from the caller and not from the row, so they are the same on each page
        // when there are several rows.
        par(47, u"Telefone"_s, Telefones.Telefone);
        parDir(47, u"Celular"_s, Telefones.Celular);
        par(52, u"Filiação"_s, fichaImpTexto(l, u"NOMEMAECLI"_s));
        // Second row of the parents' names, under the same label; it sits 4 mm below the first.
        par(56, QString(), fichaImpTexto(l, u"NOMEPAICLI"_s));
        par(61, u"CPF/CNPJ"_s, fichaImpTexto(l, u"CGCCPFCLI"_s));
        par(67, u"Inscrição Est."_s, fichaImpTexto(l, u"INSCEST"_s));
        parDir(67, u"DI"_s, fichaImpTexto(l, u"RGCLI"_s));
        par(72, u"Naturalidade"_s, fichaImpTexto(l, u"NATURALIDADE"_s));
        par(77, u"Local Trabalho"_s, fichaImpTexto(l, u"NOMEEMP"_s));
        parDir(77, u"Fone"_s, Telefones.TelefoneEmp);
        par(82, u"Endereço Trab."_s, fichaImpTexto(l, u"ENDERECOEMP"_s));
        par(88, QString(), fichaImpTexto(l, u"CIDADEUFEMP"_s));
        par(93, u"Cargo"_s, fichaImpTexto(l, u"CARGOFUNCAOCLI"_s));
        par(99, u"Renda"_s, fichaImpValor(l, u"RENDACLI"_s));
        parDir(99, u"CRÉDITO"_s, fichaImpValor(l, u"LIMITECREDITO"_s), true);
        par(105, u"Outras Rendas"_s, fichaImpValor(l, u"OUTRASRENDASCLI"_s));
        e[par(113, u"E-Mail"_s, fichaImpTexto(l, u"EMAILCLI"_s), false, cheia)].Sublinhado = true;
        e[par(118, u"Página Web"_s, fichaImpTexto(l, u"HOMEPAGE"_s), false, cheia)].Sublinhado = true;
        // The notes get a 30 mm box from 144 to 174 mm, 3 mm above the signature row at 177. The
        // length of the text is not checked here.
        const auto obs = texto(kFichaImpValor, t + 123, cheia, fichaImpTexto(l, u"OBSERVACAO"_s), false, 30);
        e[obs].Quebra = true;
        texto(kFichaImpRotulo, t + 123, kFichaImpDoisPontos, u"Observações"_s);
        texto(kFichaImpDoisPontos, t + 123, 3, u":"_s);
        texto(0, t + 156, kFichaImpLargura, u"Assinatura "_s + QString(72, u'_'));
        // Wrapped text is drawn at 9 points; the box runs from 187 to 208 mm, clear of the rule at
        // 219.
        e[texto(0, t + 166, kFichaImpLargura, Declaracao(), false, 21)].Quebra = true;
        // With Linha set, Desenhar uses just the top edge of the area, so the height is 0 and the
        // text stays empty.
        TElementoFicha linha;
        linha.Area = QRectF(0, t + 198, kFichaImpLargura, 0);
        linha.Linha = true;
        e << linha;
        e[texto(0, t + 201, kFichaImpLargura, u"REFÊRENCIAS PESSOAIS"_s, true)].Centralizado = true;
        texto(0, t + 210, 110, u"NOME DA REFERÊNCIA"_s);
        texto(kFichaImpRotuloDir, t + 210, 75, u"TELEFONES"_s);
        texto(0, t + 216, 110, fichaImpTexto(l, u"NOMEREF1"_s));
        texto(kFichaImpRotuloDir, t + 216, 75, fichaImpTexto(l, u"TELEFONEREF1"_s));
        texto(0, t + 222, 110, fichaImpTexto(l, u"NOMEREF2"_s));
        texto(kFichaImpRotuloDir, t + 222, 75, fichaImpTexto(l, u"TELEFONEREF2"_s));
        e[texto(0, t + 231, kFichaImpLargura, u"REFÊRENCIAS COMERCIAIS"_s, true)].Centralizado = true;
        texto(0, t + 238, kFichaImpLargura, fichaImpTexto(l, u"REFCOMERCIAL1"_s));
        texto(0, t + 245, kFichaImpLargura, fichaImpTexto(l, u"REFCOMERCIAL2"_s));
        // The last row ends at 21 + 251 + 5 = 277 mm, exactly the printable height of A4 (297 less
        // two margins of 10). Nothing above can be pushed down without taking space from
        // elsewhere.
        texto(0, t + 251, kFichaImpLargura, fichaImpTexto(l, u"REFCOMERCIAL3"_s));
        paginas << e;
    }
    return paginas;
}

int TImpressaoFichaCadastral::Desenhar(QPagedPaintDevice& Dispositivo, const QList<QList<TElementoFicha>>& Paginas)
{
    // Set before the painter opens the device, so that the first page already has this size. The
    // margins also put the painter's origin at the corner from which the element areas are
    // measured.
    Dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                          QPageLayout::Millimeter));
    // Returns before a painter exists, because opening one would already start a document.
    if (Paginas.isEmpty())
        return 0;
    QPainter p(&Dispositivo);
    // Device units per millimetre: at 300 dpi this is about 11.81, so the 190 mm width becomes
    // about 2244 units. The same factor serves both axes.
    const double mm = Dispositivo.logicalDpiX() / 25.4;
    int n = 0;
    for (const QList<TElementoFicha>& pagina : Paginas) {
        // The painter starts on a first page of its own, so newPage is called from the second one
        // on. Two pages give one call, and n ends as 2, the result.
        if (n++ > 0)
            Dispositivo.newPage();
        for (const TElementoFicha& e : pagina) {
            const QRectF r(e.Area.x() * mm, e.Area.y() * mm, e.Area.width() * mm, e.Area.height() * mm);
            if (e.Linha) {
                p.drawLine(r.topLeft(), r.topRight());
                continue;
            }
            // A new font for each element keeps bold or underline from carrying over to the next
            // one. Sizes are in points, so they follow the device's resolution without the mm
            // factor.
            QFont f(u"Times New Roman"_s);
            f.setPointSizeF(e.Quebra ? 9 : 10);
            f.setBold(e.Negrito);
            f.setUnderline(e.Sublinhado);
            p.setFont(f);
            // Wrapped text starts at the top of its box and flows down; single rows are centred in
            // their height, which keeps label, colon and value level.
            const int alinha = (e.Centralizado ? Qt::AlignHCenter : Qt::AlignLeft) |
                               (e.Quebra ? Qt::AlignTop | Qt::TextWordWrap : Qt::AlignVCenter);
            p.drawText(r, alinha, e.Texto);
        }
    }
    return n;
}
