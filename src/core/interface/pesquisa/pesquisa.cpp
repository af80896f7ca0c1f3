/*
 * Holds the shared number formatter of the search grids and the one-time start-up that creates it
 * and sets the default locale.
 */
#include "core/interface/pesquisa/pesquisa.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/texto/rotinas_numero.h"

#include <QLocale>
#include <mutex>

TPesquisa* TPesquisa::Instancia()
{
    static TPesquisa instancia;
    return &instancia;
}

void TPesquisa::FormataCampo(TCampoMemoria& Sender, QString& Text, bool /*DisplayText*/)
{
    Text = formatarMascara(Sender.EditMask, Sender.AsFloat());
}

void PIniciaRotinas()
{
    static std::once_flag feito;
    // Later calls do nothing, so a default locale set afterwards is not overwritten.
    std::call_once(feito, [] {
        TPesquisa::Instancia();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    });
}
