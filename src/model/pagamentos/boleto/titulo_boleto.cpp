/*
 * Works out the printed fields of a slip, draws it on a page and writes batches of slips to PDF.
 * One title object serves as both the form being filled in and the holder of the batch:
 * AdicionaBoleto stores a snapshot of it, and GeraPDF later draws the snapshots. The bar code and
 * digitable line are not stored but computed from the title's fields at drawing time, so those
 * fields must be complete before the snapshot is taken.
 */
#include "model/pagamentos/boleto/titulo_boleto.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/arquivo_exclusivo.h"
#include "core/texto/rotinas_numero.h"
#include "model/pagamentos/boleto/codigo_barras_boleto.h"

#include <QDir>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

QString digitosTitulo(const QString& Texto)
{
    QString r;
    for (const QChar c : Texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

}  // namespace

// The number must not yet carry its check digit: only the punctuation is dropped, so "123-4" would
// be summed as 1234.
QString TgbTitulo::CalculaDigitoNossoNumero() const
{
    const QString numero = digitosTitulo(NossoNumero);
    if (Cedente.ContaBancaria.Banco == QLatin1String("237")) {
        const QString carteira = digitosTitulo(Carteira).right(2).rightJustified(2, QLatin1Char('0'));
        // Both parts are padded to fixed widths, 2 and 11, because a digit's weight depends on its
        // position; longer values keep their rightmost digits.
        const int resto = codigoBarrasBoleto::SomaPonderada(carteira + numero.right(11).rightJustified(11, QLatin1Char('0')), 7) % 11;
        if (resto == 0)
            return QStringLiteral("0");
        // Here 11 - 1 would give 10, which does not fit in one position, hence the letter.
        if (resto == 1)
            return QStringLiteral("P");
        return QString::number(11 - resto);
    }
    const int digito = 11 - codigoBarrasBoleto::SomaPonderada(numero, 9) % 11;
    // Remainders 0 and 1 give 11 and 10, both printed as 0; a remainder of 3 gives 8.
    return QString::number(digito > 9 ? 0 : digito);
}

QString TgbTitulo::DigitoBanco(const QString& Banco3)
{
    if (Banco3.isEmpty())
        return {};
    // These codes must be caught before the general rule, which turns results of 10 and 11 into 1:
    // 104 sums to 4x2 + 0x3 + 1x4 = 12, remainder 1, result 10.
    if (Banco3 == QLatin1String("104") || Banco3 == QLatin1String("409") || Banco3 == QLatin1String("756"))
        return QStringLiteral("0");
    if (Banco3 == QLatin1String("033"))
        return QStringLiteral("7");
    if (Banco3 == QLatin1String("748"))
        return QStringLiteral("X");
    return QString::number(codigoBarrasBoleto::DigitoGeralCodigoBarras(digitosTitulo(Banco3)));
}

QString TgbTitulo::CodigoBancoImpressao() const
{
    const QString& banco = Cedente.ContaBancaria.Banco;
    return banco.isEmpty() ? QString() : banco + QLatin1Char('-') + DigitoBanco(banco);
}

QString TgbTitulo::CodigoBarras() const
{
    const QString campoLivre =
        codigoBarrasBoleto::CampoLivre(Cedente.ContaBancaria.Banco, Cedente.ContaBancaria.CodigoAgencia,
                                       Cedente.ContaBancaria.NumeroConta, Carteira, NossoNumero);
    return codigoBarrasBoleto::MontaCodigoBarras(Cedente.ContaBancaria.Banco, DataVencimento, ValorDocumento,
                                                 campoLivre);
}

QString TgbTitulo::LinhaDigitavel() const
{
    // Derived from the bar code itself, so the typed line and the bars cannot disagree.
    return codigoBarrasBoleto::LinhaDigitavel(CodigoBarras());
}

void TgbTitulo::AdicionaBoleto(bool Agrupar, bool LocalProprioPagamento)
{
    Q_UNUSED(Agrupar);  // every slip is a page of its own in the PDF
    TgbTitulo copia = *this;
    // The copy brings the batch gathered so far with it; without clearing it, each stored slip
    // would hold copies of all the earlier ones.
    copia.lote_.clear();
    copia.LocalProprio = LocalProprioPagamento;
    lote_.push_back(std::move(copia));
}

void TgbTitulo::Desenhar(QPainter& Pintor, double EscalaMm) const
{
    // Text positions are cut to whole device units: at 300 dpi, 3 mm is 35.4 and becomes 35.
    const auto mm = [EscalaMm](double v) { return static_cast<int>(v * EscalaMm); };
    QFont fonte(QStringLiteral("Helvetica"));
    fonte.setPixelSize(mm(3));
    Pintor.setFont(fonte);
    const auto texto = [&](double x, double y, const QString& t) { Pintor.drawText(mm(x), mm(y), t); };

    const QString linha = LinhaDigitavel();
    texto(10, 15, CodigoBancoImpressao());
    texto(40, 15, linha);
    texto(10, 25, QStringLiteral("Local de pagamento: ") + LocalPagamento);
    texto(150, 25, QStringLiteral("Vencimento: ") + DataVencimento.toString(QStringLiteral("dd/MM/yyyy")));
    texto(10, 32, QStringLiteral("Beneficiário: ") + Cedente.Nome);
    texto(150, 32, QStringLiteral("Agência/Código: ") + Cedente.ContaBancaria.CodigoAgencia + QLatin1Char('/') +
                       Cedente.ContaBancaria.NumeroConta);
    texto(10, 39, QStringLiteral("Documento: ") + SeuNumero + QStringLiteral("  Espécie: ") + EspecieDocto +
                      QStringLiteral("  Aceite: ") + Aceite + QStringLiteral("  Carteira: ") + Carteira);
    texto(150, 39, QStringLiteral("Nosso número: ") + NossoNumero);
    texto(150, 46, QStringLiteral("Valor: ") + EspecieMoeda + QLatin1Char(' ') +
                       formatarMascara(QStringLiteral("###,###,##0.00"), ValorDocumento));
    double y = 53;
    // Instructions start at 53 mm and step down 5 mm each, so the eighth falls at 88, just above
    // the payer's line at 90.
    for (const QString& instrucao : Instrucoes) {
        texto(10, y, instrucao);
        y += 5;
    }
    texto(10, 90, QStringLiteral("Pagador: ") + Sacado.Nome + QStringLiteral(" - ") + Sacado.NumeroCPFCGC);
    texto(10, 95, Sacado.Endereco.Rua + QLatin1Char(' ') + Sacado.Endereco.Bairro + QLatin1Char(' ') +
                      Sacado.Endereco.CEP + QLatin1Char(' ') + Sacado.Endereco.Cidade + QLatin1Char('-') +
                      Sacado.Endereco.Estado);

    // The bars: narrow 0.33 mm, wide three times as much, 13 mm high.
    const QString elementos = codigoBarrasBoleto::ElementosInterleaved2de5(CodigoBarras());
    double x = 10;
    bool barra = true;
    // Elements alternate between bar and space, starting with a bar; a space draws nothing but
    // still moves x by its width. Edges stay fractional, unlike the text, so that rounding does
    // not distort the narrow-to-wide ratio.
    for (const QChar e : elementos) {
        const double largura = e == QLatin1Char('w') ? 0.99 : 0.33;
        if (barra)
            Pintor.fillRect(QRectF(x * EscalaMm, 105 * EscalaMm, largura * EscalaMm, 13 * EscalaMm), Qt::black);
        x += largura;
        barra = !barra;
    }
}

bool TgbTitulo::GeraPDFTitulos(const std::vector<TgbTitulo>& Titulos, const QString& Caminho)
{
    if (Titulos.empty())
        return false;
    QPdfWriter pdf(Caminho);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // The resolution must match the 300 in escala below, about 11.8 units to the millimetre, or
    // the slip would print at the wrong size.
    pdf.setResolution(300);
    QPainter pintor;
    if (!pintor.begin(&pdf))
        return false;
    const double escala = 300.0 / 25.4;
    for (size_t i = 0; i < Titulos.size(); ++i) {
        // The painter opens on a first page already, so a break is needed only from the second
        // slip on.
        if (i > 0)
            pdf.newPage();
        Titulos[i].Desenhar(pintor, escala);
    }
    pintor.end();
    return true;
}

QString TgbTitulo::ReservaArquivoPDF(const QString& Pasta)
{
    const QString nome = QStringLiteral("Boleto") + relogio::agora().toString(QStringLiteral("ddMMyyyyHHmm"));
    const QString reservado = arquivoExclusivo::reservar(Pasta, nome, {QStringLiteral(".pdf")});
    // A folder that takes no file: the PDF's own write then fails and says so.
    return (reservado.isEmpty() ? QDir(Pasta).filePath(nome) : reservado) + QStringLiteral(".pdf");
}

bool TgbTitulo::GeraPDF(int Layout, const QString& Pasta, const QString& Arquivo)
{
    Q_UNUSED(Layout);
    // QDir::filePath returns an absolute Arquivo unchanged, so a full path can be passed here too.
    // The batch is emptied only after success, which lets a failed export be tried again.
    if (!GeraPDFTitulos(lote_, QDir(Pasta).filePath(Arquivo)))
        return false;
    lote_.clear();
    return true;
}
