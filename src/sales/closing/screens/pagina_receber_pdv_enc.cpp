#include "sales/closing/screens/f_pdv_enc.h"
#include "sales/closing/screens/paginas_pdv_enc.h"

#include <QWidget>

QWidget* paginasPDVEnc::Receber(TFPDVEnc& /*Tela*/)
{
    return new QWidget;
}
