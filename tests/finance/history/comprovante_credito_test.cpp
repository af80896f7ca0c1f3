#include "finance/history/comprovante_credito.h"

#include <gtest/gtest.h>

namespace teste_finance_history_comprovante_credito_test {

using namespace Qt::Literals::StringLiterals;

// The receipt prints the customer, the date, the value with thousands and
// two decimals, the document and the user's line with the entry's time.
TEST(ComprovanteCredito, ImprimeOsDadosDoCreditoEOUsuario)
{
    TConsultasIncCr::TLinhaComprovante l;
    l.Cliente = u"00000001 - MARIA"_s;
    l.DataMovimento = QDateTime(QDate(2026, 3, 5), QTime());
    l.ValorMovimento = 1234.5;
    l.UsuarioInc = u"JOAO"_s;
    l.DataHoraInc = QDateTime(QDate(2026, 3, 10), QTime(9, 8, 7));
    l.Documento = u"00000124"_s;
    EXPECT_EQ(comprovanteCredito::Usuario(l), u"JOAO - 10/03/2026 - 09:08:07"_s);
    const QStringList texto = paginasDesenhadas::Texto(comprovanteCredito::Paginas({l}));
    const QString tudo = texto.join(u'\n');
    for (const QString& esperado :
         {u"Cliente................:"_s, u"00000001 - MARIA"_s, u"Vencimento/Data:"_s, u"05/03/2026"_s,
          u"Valor Crédito......:"_s, u"1.234,50"_s, u"Documento.........:"_s, u"00000124"_s,
          u"JOAO - 10/03/2026 - 09:08:07"_s})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << tudo.toStdString();
}

}  // namespace teste_finance_history_comprovante_credito_test
