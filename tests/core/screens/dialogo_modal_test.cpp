#include "core/screens/dialogo_modal.h"

#include "core/screens/frm_basico.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace teste_core_screens_dialogo_modal_test {

// In the running program no handler stands in for the user and the dialog
// runs its own modal loop: a form that frees itself on close, held on its
// caller's stack, must come out of the loop alive and be freed once, by its
// owner.
TEST(DialogoModal, AFormThatFreesItselfOnCloseOutlivesItsOwnModalLoop)
{
    Registro<dialogoModal::Executor>::Substituicao semExecutor({});
    QPointer<TFrmBasico> vigia;
    int resultado = -1;
    {
        TFrmBasico dialogo;
        ASSERT_TRUE(dialogo.testAttribute(Qt::WA_DeleteOnClose));
        vigia = &dialogo;
        QTimer::singleShot(0, &dialogo, [&dialogo] { dialogo.accept(); });
        resultado = dialogoModal::executar(dialogo);
        EXPECT_FALSE(vigia.isNull());
        EXPECT_FALSE(dialogo.isVisible());
    }
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_TRUE(vigia.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One kept behind a guard and made anew when gone is still freed after its
// modal loop, once control is back in the event loop.
TEST(DialogoModal, AFormOnTheHeapThatFreesItselfOnCloseIsFreedAfterTheCall)
{
    Registro<dialogoModal::Executor>::Substituicao semExecutor({});
    QPointer<TFrmBasico> dialogo = new TFrmBasico;
    QTimer::singleShot(0, dialogo, [dialogo] { dialogo->reject(); });
    EXPECT_EQ(dialogoModal::executar(*dialogo), QDialog::Rejected);
    ASSERT_FALSE(dialogo.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialogo.isNull());
}

}  // namespace teste_core_screens_dialogo_modal_test
